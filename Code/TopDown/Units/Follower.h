#pragma once

#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Units/TopDownGameEnemyUnitInit.h"

namespace brisk::topdown {

/// Moves one enemy toward a point, on foot along a path of its own or straight through the air.
class Follower {
 public:
  Follower(TopDownGameEnemyUnit::Init& enemy, bool canFly) : _enemy(&enemy), _canFly(canFly) {}

  /// Goes at most `stride` far. Answers true, and stays, when the enemy is already within reach of `target`.
  bool follow(Vector2 target, float stride);
  /// One who walks is stopped by what is in the way.
  void moveTo(Vector2 point) const;

 private:
  void doFollowingFlyUpdate(Vector2 target, float stride) const;
  void doFollowingUpdate(Vector2 target, float stride);
  void plan(Vector2 target);

  TopDownGameEnemyUnit::Init* _enemy;
  bool _canFly;
  TopDownGameLevel::Path _path;
};

}  // namespace brisk::topdown
