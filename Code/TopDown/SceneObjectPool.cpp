/*
 * Builds a pool that instantiates copies of one original under a given parent and uses
 * deactivation for both its hooks.
 */
#include "Code/TopDown/SceneObjectPool.h"

#include "Engine/Assets/Instantiate.h"

namespace brisk::topdown {

SceneObjectPool poolOf(Handle<SceneObject> original, Handle<SceneObject> parent) {
  const auto deactivate = [](Handle<SceneObject> object) { object->setActive(false); };
  return SceneObjectPool([original, parent] { return instantiate(original, parent); }, deactivate, deactivate);
}

}  // namespace brisk::topdown
