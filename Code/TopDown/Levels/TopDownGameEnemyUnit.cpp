/*
 * Registers the enemy component and checks its content, requiring a collider on the body that
 * shots can hit.
 */
#include "Code/TopDown/Levels/TopDownGameEnemyUnit.h"

#include "Code/TopDown/Levels/RegisterBody.h"

namespace brisk::topdown {

REGISTER_KIND(Component, TopDownGameEnemyUnit);

void TopDownGameEnemyUnit::check(ContentCheck& check) const {
  check.require(_body._collider.isSome(), "an enemy without a _collider cannot be shot");
}

}  // namespace brisk::topdown
