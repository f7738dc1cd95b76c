#pragma once

#include "Code/Lib/Vornet/PlayingTweens.h"
#include "Code/Lib/Vornet/TweenTime.h"
#include "Engine/Scene/Component.h"

namespace brisk {

enum class EnginePhase : std::uint8_t { Update, LateUpdate, FixedUpdate };

/// Advances every playing `TweenManager`. It is made on first use and survives scene loads.
class TweenManagerRunner final : public Component {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Tweens;

  static Handle<TweenManagerRunner> instance();
  static bool hasActiveInstance();
  /// Forgets the instance.
  static void reset();
  static bool phaseEqualsTweenTime(EnginePhase phase, TweenTime time);

  /// The one that it entered last.
  EnginePhase phase() const { return _phase; }
  void add(TweenManager& manager);
  void remove(const TweenManager& manager);

  void onFrame() override;
  void onLateFrame() override;
  void onPhysicsStep() override;

 private:
  PlayingTweens& lookupSet(TweenTime time);

  EnginePhase _phase = EnginePhase::Update;
  PlayingTweens _onUpdate;
  PlayingTweens _onUpdateUnscaled;
  PlayingTweens _onLateUpdate;
  PlayingTweens _onLateUpdateUnscaled;
  PlayingTweens _onFixedUpdate;
};

}  // namespace brisk
