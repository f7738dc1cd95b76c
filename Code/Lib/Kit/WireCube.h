#pragma once

#include "Code/Lib/ReactiveScene/DebugShapes.h"
#include "Engine/Core/Bounds.h"

namespace brisk {

/// Only the edges, so that what the box surrounds stays in sight.
void drawWireCube(DebugCanvas& canvas, const Bounds& box, Color color);

}  // namespace brisk
