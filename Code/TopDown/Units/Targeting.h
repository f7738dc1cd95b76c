#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk::topdown {

class Fighter;
struct Arena;

/// At whom a hero who stands at `position` fires, whatever is in between. Of several as near, the first; null for none.
const Fighter* nearestEnemy(const Arena& arena, Vector2 position);

}  // namespace brisk::topdown
