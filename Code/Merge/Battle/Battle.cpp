/*
 * Advances a battle by one step: allies act, then enemies, then the living are pushed apart, and
 * the health sums decide whether it is over. The sums are kept for the health shares.
 */
#include "Code/Merge/Battle/Battle.h"

#include "Engine/Core/ObjectPool.h"

namespace brisk::merge {
namespace {

constexpr float personalSpace = 0.25F;
constexpr float shove = 0.05F;

// A fallen fighter still counts toward the maximum, so with one of two 10-health units dead the
// sum is 10 of 20.
Health fight(const Fighters& side, const Fighters& opponents, float timeNow, float deltaTime) {
  Health sum;
  for (const Fighter& fighter : side) {
    const Health health = fighter->update(opponents, timeNow, deltaTime);
    sum.left += health.left;
    sum.max += health.max;
  }
  return sum;
}

void pushApart(const MergeMainUnit::Init& first, const MergeMainUnit::Init& second) {
  const Vector3 between = second.position() - first.position();
  if (between.magnitude() >= personalSpace) return;
  // Two units 0.2 apart each move 0.05 away from the other and end 0.3 apart, beyond the limit.
  first.moveBy(between.normalized() * -shove);
  second.moveBy(between.normalized() * shove);
}

}  // namespace

Option<Battle::Outcome> Battle::step(float timeNow, float deltaTime) {
  _alliesHealth = fight(_allies, _enemies, timeNow, deltaTime);
  // Enemies struck down by the allies just above are already dead here and do not strike back.
  // Losses the allies take now enter their sum in the next step.
  _enemiesHealth = fight(_enemies, _allies, timeNow, deltaTime);
  separate();
  const bool won = _enemiesHealth.left <= 0;
  if (!won && _alliesHealth.left > 0) {
    _timeWasAlive = timeNow;
    return None;
  }
  for (const Fighter& winner : won ? _allies : _enemies) winner->won();
  return Some::a(won ? Outcome::Won : Outcome::Lost);
}

void Battle::separate() const {
  ScratchList<const MergeMainUnit::Init*> living;
  for (const Fighters* side : {&_allies, &_enemies}) {
    for (const Fighter& fighter : *side) {
      if (fighter->isAlive()) living->push_back(fighter.get());
    }
  }
  for (auto first = living.begin(); first != living.end(); ++first) {
    for (auto second = first + 1; second != living.end(); ++second) pushApart(**first, **second);
  }
}

}  // namespace brisk::merge
