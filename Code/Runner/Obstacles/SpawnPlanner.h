#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "Code/Runner/Obstacles/ObstaclesEntry.h"

namespace brisk::runner {

/// Decides which group of obstacles comes next, and where. It knows nothing of the scene.
class SpawnPlanner {
 public:
  struct Settings {
    ReadOnlyList<Handle<ObstaclesEntry>> rules;
    int level = 0;
    float mapLength = 0;
    /// Where the first group lies; twice as far in the first level.
    float startingOffset = 0;
    float gap = 0;
  };

  struct Moment {
    CommonGameMode mode = CommonGameMode::Level;
    float traveled = 0;
    float rangeSee = 0;
    float healthPercentage = 0;
    float speed = 0;
  };

  using Spawn = std::function<void(const ObstacleData& obstacle, float cursor)>;

  explicit SpawnPlanner(Settings settings);

  /// Where the next group lies, after one of the rule's at `cursor`.
  static float cursorAfter(float cursor, const ObstaclesEntry& rule, float gap);

  /// Fills the road up to the seen range. While no rule passes, each call skips one unit of road.
  void plan(const Moment& now, const Spawn& spawn);

 private:
  std::vector<Handle<ObstaclesEntry>> candidates(const Moment& now);

  Settings _settings;
  /// Where along the road the next group lies.
  float _cursor;
  Handle<ObstaclesEntry> _previousRule;
  std::unordered_map<Handle<ObstaclesEntry>, std::vector<float>> _obstaclesWereSpawnedAt;
};

}  // namespace brisk::runner
