/*
 * Picks the hero's target in one pass that tracks two minima, the nearest enemy of all and the
 * nearest with a clear line of fire. A hidden enemy at distance 2 loses to a visible one at 3.
 */
#include "Code/TopDown/Units/Targeting.h"

#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Fighter.h"

namespace brisk::topdown {

const Fighter* aimedEnemy(const Arena& arena, Vector2 position, bool shotsCrossWalls) {
  // About 316 units once the root is taken; enemies at or beyond that are ignored.
  constexpr float rangeSquared = 99999;
  const Fighter* nearest = nullptr;
  const Fighter* nearestInSight = nullptr;
  float leastSquared = rangeSquared;
  float leastSquaredInSight = rangeSquared;
  for (const Fighter* enemy : arena.allAliveEnemiesInLevel.value()) {
    const float squared = (enemy->position() - position).sqrMagnitude();
    if (squared < leastSquared) {
      leastSquared = squared;
      nearest = enemy;
    }
    // Comparing distances first spares the line-of-fire test for enemies that could not win.
    if (squared >= leastSquaredInSight) continue;
    if (!shotsCrossWalls && !arena.level->hasLineOfFire(position, enemy->position(), TopDownGameLevel::shotRadius)) {
      continue;
    }
    leastSquaredInSight = squared;
    nearestInSight = enemy;
  }
  return nearestInSight ? nearestInSight : nearest;
}

}  // namespace brisk::topdown
