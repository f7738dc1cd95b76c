#pragma once

#include "Engine/Assets/Layers.h"

namespace brisk {

/// Gives `object` the pose, components and children that `layers` describe. The components' values are read later.
void buildObject(SceneObject& object, const Layers& layers);

}  // namespace brisk
