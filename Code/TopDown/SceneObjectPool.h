#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Scene/Handle.h"

namespace brisk {
class SceneObject;
}

namespace brisk::topdown {

using SceneObjectPool = ObjectPool<Handle<SceneObject>>;

/// Hands out inactive copies of `original`: place one before activating it, so that its trail starts there.
SceneObjectPool poolOf(Handle<SceneObject> original, Handle<SceneObject> parent);

}  // namespace brisk::topdown
