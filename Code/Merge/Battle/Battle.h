#pragma once

#include "Code/Merge/Battle/MergeMainUnitInit.h"

namespace brisk::merge {

/// The fight of two sides, step by step. It knows nothing of game states or rewards.
class Battle {
 public:
  enum class Outcome { Won, Lost };

  /// Both lists must outlive the battle.
  Battle(const Fighters& allies, const Fighters& enemies) : _allies(allies), _enemies(enemies) {}

  /// Answers the outcome from the step on in which a side has fallen. When both have, the player wins.
  Option<Outcome> step(float timeNow, float deltaTime);
  /// The last time at which both sides stood.
  float timeWasAlive() const { return _timeWasAlive; }

  /// From 0 to 1, as of the last step; 0 for a side without units.
  float alliesHealthShare() const { return shareOf(_alliesHealth); }
  float enemiesHealthShare() const { return shareOf(_enemiesHealth); }

 private:
  static float shareOf(Health health) { return health.max > 0 ? health.left / health.max : 0; }
  void separate() const;

  const Fighters& _allies;
  const Fighters& _enemies;
  Health _alliesHealth;
  Health _enemiesHealth;
  float _timeWasAlive = 0;
};

}  // namespace brisk::merge
