/*
 * Decides whether a spawn rule may be used now. All its conditions must hold, and a bound that is
 * unset limits nothing.
 */
#include "Code/Runner/Obstacles/ObstaclesEntry.h"

#include <algorithm>

#include "Code/Runner/Obstacles/GenericObstacle.h"
#include "Engine/Assets/Register.h"

namespace brisk::runner {
namespace {

template <class Number>
bool isWithin(Number value, const Option<Number>& min, const Option<Number>& max) {
  return (!min || value >= *min) && (!max || value <= *max);
}

bool isStrictlyWithin(float value, const Option<float>& min, const Option<float>& max) {
  return (!min || value > *min) && (!max || value < *max);
}

}  // namespace

REGISTER_KIND(Asset, ObstaclesEntry);

float ObstaclesEntry::depth() const {
  // Starts from a real offset and not from 0, so a group lying wholly behind its place gives a
  // negative depth: -3 and -1 give -1. Randomness is not counted.
  float furthest = _obstacles.at(0)._offsetForwards;
  for (const ObstacleData& obstacle : _obstacles) furthest = std::max(furthest, obstacle._offsetForwards);
  return furthest;
}

bool ObstaclesEntry::allows(const Situation& now, std::span<const float> spawnedAt) const {
  return _enabled && (!now.level || isWithin(*now.level, _minLevel, _maxLevel)) &&
         isWithin(now.cursor, _minTraveled, _maxTraveled) &&
         isStrictlyWithin(now.healthPercentage, _minPlayerHealthPercentage, _maxPlayerHealthPercentage) &&
         isStrictlyWithin(now.speed, _minCameraSpeed, _maxCameraSpeed) && !isAtItsLimit(now.traveled, spawnedAt) &&
         (!_useDifficulty || now.difficulty.contains(_difficulty));
}

// Groups still ahead give a negative difference and count too. With a count of 2 and a distance of
// 100, groups ending at 50, 120 and 180 block the rule at 160, since the last two are remembered.
// A count of 0 blocks it always.
bool ObstaclesEntry::isAtItsLimit(float traveled, std::span<const float> spawnedAt) const {
  if (!_limitCountPerLevel) return false;
  const auto isRemembered = [&](float at) {
    return traveled - at < _limitCountPerLevel->_distanceThatNeedToPassToForget;
  };
  return std::count_if(spawnedAt.begin(), spawnedAt.end(), isRemembered) >= _limitCountPerLevel->_count;
}

}  // namespace brisk::runner
