#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk::topdown {

class Fighter;
struct Arena;

/// At whom a hero who stands at `position` fires: the nearest enemy that a shot can reach, and the nearest of all when
/// walls hide every one. Shots that cross walls reach them all. Of several as near, the first; null for none.
const Fighter* aimedEnemy(const Arena& arena, Vector2 position, bool shotsCrossWalls);

}  // namespace brisk::topdown
