#pragma once

#include <vector>

#include "Engine/Core/Vector2.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// A graphic that catches a pointer.
struct UiHit {
  Handle<SceneObject> object;
  bool interactable = false;

  /// Has no object when nothing is there.
  static UiHit topmostAt(Vector2 point);
  /// Topmost first.
  static std::vector<UiHit> allAt(Vector2 point);
};

/// The first enabled `Handler` on `object` or above it, or an empty handle.
template <class Handler>
Handle<Component> nearestHandler(Handle<SceneObject> object) {
  for (; object; object = object->parent()) {
    for (Component* component : object->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component)) return component;
    }
  }
  return {};
}

}  // namespace brisk
