#pragma once

#include <span>
#include <vector>

#include "Code/Economy/Quantities.h"
#include "Code/Runner/Obstacles/DifficultyWindow.h"
#include "Code/Runner/Obstacles/ObstacleData.h"
#include "Engine/Assets/Asset.h"

namespace brisk::runner {

/// A spawn rule: a group of obstacles, and when it may appear.
class ObstaclesEntry final : public Asset {
 public:
  /// What a rule's conditions look at.
  struct Situation {
    /// None in an endless run.
    Option<int> level;
    /// Where along the road the group would lie.
    float cursor = 0;
    float traveled = 0;
    float healthPercentage = 0;
    float speed = 0;
    DifficultyWindow difficulty;
  };

  float weightToRoll() const { return _weightToRoll; }
  const std::vector<ObstacleData>& obstacles() const { return _obstacles; }
  /// How far the group reaches ahead of its place.
  float depth() const;

  /// `spawnedAt` is where its earlier groups ended.
  bool allows(const Situation& now, std::span<const float> spawnedAt) const;

 private:
  struct LimitCountData {
    int _count = 0;
    /// A group counts until the unit is this far past it.
    float _distanceThatNeedToPassToForget = 10000;
    AUTHORED_FIELDS(quantity<quantities::Count>(_count),
                    quantity<quantities::Distance>(_distanceThatNeedToPassToForget));
  };

  bool isAtItsLimit(float traveled, std::span<const float> spawnedAt) const;

  bool _enabled = true;
  float _weightToRoll = 10;
  bool _useDifficulty = true;
  float _difficulty = 0.25F;
  /// The bounds on the level and the distance are inclusive; those on the health and the speed are not.
  Option<int> _minLevel;
  Option<int> _maxLevel;
  Option<LimitCountData> _limitCountPerLevel;
  Option<float> _minTraveled;
  Option<float> _maxTraveled;
  Option<float> _minPlayerHealthPercentage;
  Option<float> _maxPlayerHealthPercentage;
  Option<float> _minCameraSpeed;
  Option<float> _maxCameraSpeed;
  std::vector<ObstacleData> _obstacles;
  AUTHORED_FIELDS(_enabled, nonZero(quantity<quantities::Weight>(_weightToRoll)), _useDifficulty, _difficulty,
                  _minLevel, _maxLevel, _limitCountPerLevel, _minTraveled, _maxTraveled, _minPlayerHealthPercentage,
                  _maxPlayerHealthPercentage, _minCameraSpeed, _maxCameraSpeed, nonEmpty(_obstacles));
};

}  // namespace brisk::runner
