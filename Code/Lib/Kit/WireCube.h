#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Core/DebugShapes.h"

namespace brisk {

/// Only the edges, so that what the box surrounds stays in sight.
void drawWireCube(DebugCanvas& canvas, const Bounds& box, Color color);

}  // namespace brisk
