#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk::topdown {

class Fighter;
struct Arena;

/// Where a step of `walker` from `from` toward `to` ends: within the level, and sliding along what is in the way.
/// Tiles stop everybody; an enemy is also stopped by the other enemies.
Vector2 slide(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 to);

/// As `slide`, and a step that only grazes a corner is turned aside round it: a step straight at the edge of a pillar
/// or of a gate's post moves across instead, by no more than the step, toward the nearer side that lets it through.
Vector2 slideRoundCorners(const Arena& arena, const Fighter& walker, Vector2 from, Vector2 to);

}  // namespace brisk::topdown
