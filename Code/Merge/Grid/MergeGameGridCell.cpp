/*
 * Registers the component that pairs a cell's collider with its highlight.
 */
#include "Code/Merge/Grid/MergeGameGridCell.h"

#include "Engine/Assets/Register.h"
#include "Engine/Physics/BoxCollider.h"

namespace brisk::merge {

REGISTER_KIND(Component, MergeGameGridCell);

}  // namespace brisk::merge
