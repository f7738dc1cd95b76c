/*
 * Gives the tweeners of one object type their common part: a target, a duration and the ability to
 * show the state at a given time. A step of a timeline arrives in setRelativeTimePassed(), which
 * passes just the time reached to applyStateAt(), the method that a subclass supplies. A subclass
 * that also cares about the direction overrides both.
 */
#pragma once

#include "Code/Lib/Vornet/Serialization/ISerializedTweenTimelineElementBase.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AuthoredValue.h"

namespace brisk {

/// The colours by which a tool groups tweeners.
namespace TweenerColors {
inline constexpr Color cRotation{0, 1, 0};
inline constexpr Color cColor{1, 0.5f, 0};
inline constexpr Color cAlpha{0.25f, 0.75f, 1};
inline constexpr Color cPosition = Color::fromBytes(255, 235, 4);
inline constexpr Color cScale{0.75f, 0.25f, 1};
inline constexpr Color cAnchors = Color::fromBytes(128, 0, 0);
inline constexpr Color cNested = Color::fromBytes(254, 130, 48);
}  // namespace TweenerColors

/// An authored tweener. It is absolute: the same time always shows the same state.
template <class TObject>
class SerializedTweenerV2Base : public ISerializedTweenTimelineElement, public IApplyStateAt {
 public:
  Handle<TObject> target() const { return _target; }
  bool hasTarget() const { return _target.exists(); }
  Handle<EngineObject> getTarget() const final { return _target; }

  float duration() const override { return _duration; }
  void trySetDuration(float duration) override { _duration = duration; }
  IApplyStateAt* asApplyStateAt() final { return this; }
  void setRelativeTimePassed(const TweenMove& move) override { applyStateAt(move.timePassed); }

  void loadDefaultTarget([[maybe_unused]] const ContentValue& entry) override {
    // For an asset type nothing is filled in, so content has to name the target itself.
    if constexpr (!std::is_base_of_v<Asset, TObject>) {
      // The path is followed from the entry that is being loaded, and a target that is already set
      // is kept.
      if (!_target)
        _target = Handle<TObject>::fromId(References::follow(".", entry, referenceTargetOf<TObject>()).id());
    }
  }

 protected:
  Handle<TObject> _target;
  float _duration = 1;
  AUTHORED_FIELDS(_target, quantity<quantities::Seconds>(_duration));
};

}  // namespace brisk
