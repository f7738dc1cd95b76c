/*
 * Builds the checks that tell whether a manager may go on running.
 */
#include "Code/Lib/Vornet/TweenManagerLifetime.h"

#include "Engine/Scene/SceneObject.h"

namespace brisk {

TweenManagerLifetime TweenManagerLifetime::unbounded() {
  return TweenManagerLifetime([] { return true; });
}

TweenManagerLifetime TweenManagerLifetime::fromSceneObject(Handle<SceneObject> object) {
  return TweenManagerLifetime([object] { return object.exists(); });
}

// Reads the object now, so the component must exist here; removing it later does not end the
// lifetime.
TweenManagerLifetime TweenManagerLifetime::fromComponent(Handle<Component> component) {
  return fromSceneObject(component->sceneObject());
}

}  // namespace brisk
