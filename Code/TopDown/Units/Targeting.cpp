#include "Code/TopDown/Units/Targeting.h"

#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Fighter.h"

namespace brisk::topdown {

const Fighter* nearestEnemy(const Arena& arena, Vector2 position) {
  constexpr float rangeSquared = 99999;
  const Fighter* nearest = nullptr;
  float leastSquared = rangeSquared;
  for (const Fighter* enemy : arena.allAliveEnemiesInLevel.value()) {
    const float squared = (enemy->position() - position).sqrMagnitude();
    if (squared >= leastSquared) continue;
    leastSquared = squared;
    nearest = enemy;
  }
  return nearest;
}

}  // namespace brisk::topdown
