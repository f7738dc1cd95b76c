#pragma once

#include "Engine/Core/Bounds.h"

namespace brisk {
class SceneObject;
}

namespace brisk::runner {

/// The box around the first mesh under `object`, in the space of that mesh's parent, so that neither the heading nor
/// an animation above it counts. Zero without a mesh.
Bounds firstModelBounds(const SceneObject& object);

}  // namespace brisk::runner
