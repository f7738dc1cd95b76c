/*
 * Gives a scene object one tracker component, whose tracker is disposed with it. The lookup tries
 * the object itself, then its carrier children, and a component is added only when both have none.
 */
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"

#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

// Kept as is: logs and object paths are matched on this name, its "Hack" included.
constexpr const char* carrierName = "SceneObjectDisposeTrackerHack";

Handle<SceneObjectDisposeTracker> findTracker(const SceneObject& object) {
  if (const auto own = object.component<SceneObjectDisposeTracker>()) return own;
  for (const SceneObject* child : object.children()) {
    // Other children may have trackers of their own, which would end with the child and not with
    // this object.
    if (child->name() != carrierName) continue;
    if (const auto carried = child->component<SceneObjectDisposeTracker>()) return carried;
  }
  return {};
}

Handle<SceneObjectDisposeTracker> addTracker(Handle<SceneObject> object) {
  if (object->isActiveInScene()) return object->addComponent<SceneObjectDisposeTracker>();
  // The carrier gets its component before it is parented, while it is not yet under an inactive
  // object.
  const auto carrier = SceneObject::create(carrierName);
  const auto carried = carrier->addComponent<SceneObjectDisposeTracker>();
  carrier->setParent(object, KeepPose::World);
  return carried;
}

}  // namespace

ITracker asDisposableTracker(Handle<SceneObject> object) {
  // Looking first keeps a carrier's tracker in use after the object becomes active.
  const auto existing = findTracker(*object);
  return (existing ? existing : addTracker(object))->tracker();
}

ITracker asDisposableTracker(const Component& component) { return asDisposableTracker(component.sceneObject()); }

ITracker asDisposableTracker(Handle<Component> component) { return asDisposableTracker(*component); }

}  // namespace brisk
