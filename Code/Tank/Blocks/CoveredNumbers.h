#pragma once

#include <vector>

#include "Engine/Core/Rect.h"

namespace brisk::tank {

/// Where a block and its number show on the screen, and how far they are from the camera.
struct ShownBlock {
  Rect number;
  Rect body;
  float distance;
};

/// Whether each number, in the order given, lies behind a nearer block or its number. Drawn, a far number would show
/// through the near one, or stand above it in a tower of blocks, and the two would read as one.
std::vector<bool> coveredNumbers(const std::vector<ShownBlock>& blocks);

}  // namespace brisk::tank
