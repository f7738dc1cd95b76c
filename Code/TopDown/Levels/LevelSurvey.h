#pragma once

#include <vector>

#include "Code/TopDown/Levels/TopDownGameLevel.h"

namespace brisk::topdown {

/// Where a player can walk in a level, and what can be shot from there.
class LevelSurvey {
 public:
  /// From the spawn point.
  explicit LevelSurvey(const TopDownGameLevel& level) : LevelSurvey(level, level.spawnPosition()) {}
  LevelSurvey(const TopDownGameLevel& level, Vector2 start);

  /// The nearest first.
  const std::vector<Vector2Int>& reachableCells() const { return _reachable; }
  bool canReach(Vector2Int cell) const;

  /// Whatever would keep a player from finishing the level.
  Findings findings() const;

 private:
  void visit(Vector2Int cell);
  Option<std::string> flawOf(Vector2Int cell) const;
  bool hasReachableGate() const;

  const TopDownGameLevel& _level;
  std::vector<Vector2Int> _reachable;
  std::vector<bool> _isReached;
};

}  // namespace brisk::topdown
