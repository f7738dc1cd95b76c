#pragma once

#include "Code/Lib/Vornet/TweenFunction.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Component;
class SceneObject;

/// The runner drops a manager, without an end event, as soon as its lifetime is over.
class TweenManagerLifetime {
 public:
  explicit TweenManagerLifetime(TweenFunction<bool()> keepRunning) : _keepRunning(std::move(keepRunning)) {}
  TweenManagerLifetime(Handle<SceneObject> object) : TweenManagerLifetime(fromSceneObject(object)) {}
  template <std::derived_from<Component> T>
  TweenManagerLifetime(Handle<T> component) : TweenManagerLifetime(fromComponent(component)) {}

  static TweenManagerLifetime unbounded();
  static TweenManagerLifetime fromSceneObject(Handle<SceneObject> object);
  /// Lasts as long as the component's scene object.
  static TweenManagerLifetime fromComponent(Handle<Component> component);

  bool keepRunning() const { return _keepRunning(); }
  bool operator==(const TweenManagerLifetime&) const = default;
  std::uint32_t hashCode() const { return _keepRunning.hashCode(); }

 private:
  TweenFunction<bool()> _keepRunning;
};

}  // namespace brisk
