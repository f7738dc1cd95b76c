#pragma once

#include "Code/Lib/Vornet/Serialization/SerializedTweenTimelineV2.h"
#include "Code/Lib/Vornet/TweenManager.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// An animation that content authors (docs/content/tweens.md) and code plays: `_tween->manager().play()`.
class VornetManagerV2 final : public Component {
 public:
  enum class AutoPlayMode { None, OnEnabled };

  /// What content can ask of a manager.
  enum class Action : std::uint8_t {
    PlayForwards,
    PlayBackwards,
    ResumeForwards,
    ResumeBackwards,
    Resume,
    Stop,
    Reverse,
    Rewind,
    RewindWithEffectsForRelative,
    ApplyZeroState,
    ApplyMaxDurationState,
    StopAndRewind,
    StopAndResetToStart,
    StopAndResetToEnd,
  };

  /// Both are built on first use and live as long as the component.
  TweenManager& manager();
  TimelinePtr timeline() { return _timeline.timeline(this); }
  TweenLoop looping() const { return _looping; }
  SerializedTweenTimelineV2& serializedTimeline() { return _timeline; }

  void run(Action action);
  /// Does nothing when the component is missing.
  static void run(Handle<VornetManagerV2> component, Action action);

  /// For tools: the next use builds the timeline and the manager anew. The old manager is not stopped.
  void recreate();
  std::string title() const { return getSceneObjectPath(sceneObject()); }
  /// "Icon < Panel < Root"
  static std::string getSceneObjectPath(Handle<SceneObject> object);

  void onCreated() override { _awakeCalled = true; }
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  void check(ContentCheck& check);

  TweenTime _time = TweenTime::OnUpdate;
  TweenLoop _looping;
  AutoPlayMode _autoPlayMode = AutoPlayMode::None;
  SerializedTweenTimelineV2 _timeline;
  AUTHORED_FIELDS(_time, _looping, _autoPlayMode, _timeline);

  bool _awakeCalled = false;
  TweenManagerPtr _manager;
};

}  // namespace brisk
