#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Routine.h"

namespace brisk {

class SceneObject;

/// What the scene keeps of the kind that content made a component from. The kind itself is the assets' (`Kind`
/// derives from this); the scene only hands it back to them.
struct RegisteredKind {};

/// When a component's per-frame callbacks run among the others. A class picks one by declaring its own `frameOrder`.
enum class FrameOrder : std::uint8_t { First, Game, Tweens, Sounds, Particles };

/// Which per-frame callbacks a component class overrides; the others cost nothing.
struct FrameCallbacks {
  FrameOrder order = FrameOrder::Game;
  bool frame = false;
  bool lateFrame = false;
  bool physicsStep = false;
};

/// Behaviour or data attached to a scene object. What a callback throws is logged, and the frame goes on.
///
/// In a constructor the component has no scene object and no authored values yet.
class Component : public EngineObject {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Game;

  /// The scene object's name.
  const std::string& name() const override;
  Handle<SceneObject> sceneObject() const;
  /// The scene object without the liveness test; valid for as long as this component's own memory is.
  SceneObject& owner() const { return *_owner; }

  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);
  /// True from `onEnabled` to `onDisabled`.
  bool isActiveAndEnabled() const { return _running; }

  /// Runs `routine` at once up to its first wait. It goes on while the object is inactive and ends with the component.
  RoutineHandle startRoutine(Routine routine);

  /// Removes this component at the end of the frame.
  void destroy();
  void destroyImmediately();

  /// The authored values are in place. Comes parents first, also on templates as content loads them and on inactive
  /// objects that may never be created, so it derives the component's own data and nothing else: what must happen once
  /// for each scene that is played (subscribing, counting, registering) belongs in `onCreated`. A copy made ahead of a
  /// load gets it as the load takes it; one that no load takes, or that is thrown away for a fresh copy, never does.
  virtual void onAttached() {}
  /// The object is active for the first time, whether or not this component is enabled. Every component that becomes
  /// active in one stroke is created before any of them is enabled.
  virtual void onCreated() {}
  virtual void onEnabled() {}
  /// Once, while enabled: after all creation callbacks, before the first `onFrame` and the first draw.
  virtual void onStarted() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onDisabled() {}
  /// Everything that is being destroyed in the same stroke still exists. Also comes to a component that was never
  /// created, so that whatever it tracks is always ended.
  virtual void onDestroyed() {}

  /// These two also come while the object is inactive.
  virtual void onParentChanged() {}
  virtual void onChildrenChanged() {}

  virtual void onAppQuit() {}
  virtual void onAppPause(bool /*pauseStatus*/) {}
  virtual void onAppFocus(bool /*hasFocus*/) {}

 private:
  friend class ComponentLifecycle;
  friend class Destruction;
  friend class ObjectAssembly;
  friend class SceneObject;

  SceneObject* _owner = nullptr;
  const RegisteredKind* _kind = nullptr;
  std::string_view _label;
  FrameCallbacks _callbacks;
  std::uint8_t _listedIn = 0;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _running = false;
  bool _ending = false;
};

namespace detail {
using InheritedCallback = void (Component::*)();

// An override that is private makes the expression ill-formed, which counts as overriding too.
template <class T>
concept InheritsOnFrame = std::same_as<decltype(&T::onFrame), InheritedCallback>;
template <class T>
concept InheritsOnLateFrame = std::same_as<decltype(&T::onLateFrame), InheritedCallback>;
template <class T>
concept InheritsOnPhysicsStep = std::same_as<decltype(&T::onPhysicsStep), InheritedCallback>;
}  // namespace detail

template <class T>
constexpr FrameCallbacks frameCallbacksOf() {
  return {T::frameOrder, !detail::InheritsOnFrame<T>, !detail::InheritsOnLateFrame<T>,
          !detail::InheritsOnPhysicsStep<T>};
}

}  // namespace brisk
