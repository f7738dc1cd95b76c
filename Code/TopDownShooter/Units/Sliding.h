#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk::topdown {

class Fighter;
struct Arena;

/// Where a step of `walker` from `from` toward `to` ends: within the level, and sliding along what is in the way.
/// Tiles stop everybody; an enemy is also stopped by the other enemies.
Vector2 slide(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 to);

}  // namespace brisk::topdown
