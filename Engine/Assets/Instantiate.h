#pragma once

#include <optional>

#include "Engine/Scene/SceneObject.h"

namespace brisk {

namespace detail {
struct Placement {
  Vector3 position;
  Quaternion rotation;
};

ObjectId instantiate(EngineObject& original, Handle<SceneObject> parent, const std::optional<Placement>& placement);
}  // namespace detail

/// Copies a template or a live object, with everything under it, and returns what `original` became in the copy: the
/// scene object, or the component. The copy has the original's name, local pose and authored fields; references into
/// the original lead into the copy, and the others stay. If it is active, it is created and enabled before this
/// returns.
template <class T>
Handle<T> instantiate(Handle<T> original, Handle<SceneObject> parent = {}) {
  return Handle<T>::fromId(detail::instantiate(*original, parent, std::nullopt));
}

/// The same at a world pose, which is in place before the first callback.
template <class T>
Handle<T> instantiate(Handle<T> original, Vector3 position, Quaternion rotation, Handle<SceneObject> parent = {}) {
  return Handle<T>::fromId(detail::instantiate(*original, parent, detail::Placement{position, rotation}));
}

}  // namespace brisk
