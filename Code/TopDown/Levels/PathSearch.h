#pragma once

#include <vector>

#include "Code/TopDown/Levels/TopDownGameLevel.h"

namespace brisk::topdown {

/// The greedy best-first search behind `TopDownGameLevel::pathfind`. It keeps its memory from one run to the next.
class PathSearch {
 public:
  using Result = TopDownGameLevel::PathfindResult;
  using Path = TopDownGameLevel::Path;

  Result run(const TopDownGameLevel& level, Vector2Int from, Vector2Int to, Path& path, bool canFly, bool onlyStraight);

 private:
  static constexpr int noParent = -1;

  /// One for each cell, by its index.
  struct PathfindEntry {
    bool isSeen = false;
    bool isOpen = false;
    int traveled = 0;
    int parent = noParent;
  };

  struct Queued {
    int distanceLeft;
    /// Of equal estimates, the one queued first leaves first.
    int turn;
    int index;

    auto operator<=>(const Queued&) const = default;
  };

  void reach(Vector2Int cell, int parent, int traveled);
  Queued takeFirst();
  bool buildPath(int last, Path& path) const;

  std::vector<PathfindEntry> _entries;
  std::vector<Queued> _open;
  Vector2Int _target;
  int _turn = 0;
};

}  // namespace brisk::topdown
