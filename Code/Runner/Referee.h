#pragma once

#include "Code/Runner/IGenericGameEnding.h"

namespace brisk::runner {

class PlayerUnit;
class RunResults;
struct Run;

/// Changes the unit's health by the rules, and decides when a run is over.
class Referee {
 public:
  Referee(const Run& run, PlayerUnit& unit, const RunResults& results) : _run(run), _unit(unit), _results(results) {}

  /// Damage and heals grow a little with each level.
  static float scaledForLevel(float value, int level);

  /// Acts in play only. `useFormula` scales the change in a level, but not in an endless run.
  void addToHealth(float value, bool canDie, bool useFormula) const;
  /// Call it in the first frame of a level.
  void drawFinishLines() const;
  /// For every frame of a level: beyond its end the health drains, and the level is won where it runs out.
  void checkLevelEnd(float speed) const;
  /// The road has run out.
  void reachedEnd() const;

 private:
  const IGenericGameEnding::ThreeTierRewards* tiers() const;

  const Run& _run;
  PlayerUnit& _unit;
  const RunResults& _results;
};

}  // namespace brisk::runner
