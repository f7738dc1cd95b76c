/*
 * Registers the component that holds both grids and the close-up's camera points.
 */
#include "Code/Merge/Grid/MergeGameGrids.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {

REGISTER_KIND(Component, MergeGameGrids);

}  // namespace brisk::merge
