/*
 * Ties an enemy to its behaviour and to the arena's list of living enemies. Its update turns it
 * and applies the damage gathered so far, and onKilled drops experience, hides the model and
 * disposes the tracker.
 */
#include "Code/TopDown/Units/TopDownGameEnemyUnitInit.h"

#include <algorithm>

#include "Code/Lib/Reactive/RxVal.h"
#include "Code/TopDown/Units/Arena.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

constexpr float damageShareEachSecond = 0.25F;
constexpr float xpOfFullStrength = 300;
constexpr float leastFacingSquared = 0.01F;

}  // namespace

TopDownGameEnemyUnit::Init::Init(Handle<TopDownGameEnemyUnit> backing, Arena& arena,
                                 const DisposableTracker& subTracker, int entityIdx, Tuning tuning,
                                 float mainHealthThreshold)
    : Fighter(backing->sceneObject(), backing->_body, arena,
              RxVal::a(backing->_howGoodIsThisItem * mainHealthThreshold), subTracker),
      _backing(backing),
      _subTracker(subTracker),
      _entityIdx(entityIdx),
      _tuning(tuning) {
  backing->_behaviour->init(*this);
  const auto alive = arena.allAliveEnemiesInLevel;
  alive.set(alive.value().add_(this));
  // Hangs on the tracker, so the enemy leaves the list however its life ends, by a kill or
  // otherwise.
  subTracker.track([alive, this] { alive.set(alive.value().remove_(this)); });
}

// A quarter of maximum health per second: with health 40, one who hits every 0.5 seconds deals 5.
float TopDownGameEnemyUnit::Init::hitDamage(float interval) const {
  return maxHealth() * interval * damageShareEachSecond;
}

void TopDownGameEnemyUnit::Init::update(Vector2 facing) {
  // Compares squares, so a facing no longer than 0.1 is ignored.
  if (facing.sqrMagnitude() > leastFacingSquared) face(facing);
  applyAccumulatedDamage();
}

void TopDownGameEnemyUnit::Init::onKilled() {
  // A value of 0.5 gives 150, and one that rounds to 0 still gives 1. The upgrade factor comes
  // after the rounding.
  const float xp = std::max(1.F, math::round(_backing->_howGoodIsThisItem * xpOfFullStrength));
  arena().xpOrbs.drop(xp * factorOf(arena().upgradesApplied.value(), UpgradeTypeState::ExtraXpDrops),
                      sceneObject()->position());
  body()._baseTransform->setActive(false);
  _subTracker.dispose();
}

}  // namespace brisk::topdown
