/*
 * Moves a shot one flat step towards where its target stands now, keeping the shot's own height,
 * and deals the damage once the remaining ground distance is under the hit radius.
 */
#include "Code/Merge/Battle/Projectile.h"

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Merge/Battle/MergeMainUnitInit.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {

bool Projectile::fly() const {
  constexpr float hitRadius = 0.35F;
  if (!object) return false;
  if (const Fighter victim = target.lock(); victim && victim->isAlive()) {
    const float height = object->position().y;
    const Vector2 goal = victim->position().xz();
    const Vector2 next = moveTowards(object->position().xz(), goal, distancePerStep);
    object->lookAt(Exts::withY(goal, height));
    object->setPosition(Exts::withY(next, height));
    if (distance(next, goal) >= hitRadius) return true;
    victim->takeHit(damage);
  }
  // A hit and a dead or expired target both end here.
  object->destroy();
  return false;
}

}  // namespace brisk::merge
