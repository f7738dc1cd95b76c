#pragma once

#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector3.h"

namespace brisk::tank {

/// Where a block and its number show on the screen, how far they are from the camera, and where the block stands.
struct ShownBlock {
  Rect number;
  Rect body;
  float distance;
  Vector3 position;
};

/// Whether each number, in the order given, lies behind a nearer block or its number. Drawn, a far number would show
/// through the near one, or stand above it in a tower of blocks, and the two would read as one. Blocks side by side in
/// one row hide nothing of each other: their numbers stand level, and one only grazes the next one's outline.
std::vector<bool> coveredNumbers(const std::vector<ShownBlock>& blocks);

}  // namespace brisk::tank
