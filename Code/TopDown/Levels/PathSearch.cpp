/*
 * Searches the grid by always expanding the open cell with the least Manhattan distance to the
 * target, so a path it finds need not be the shortest. run() resets the shared entries and heap,
 * then reach() queues cells and takeFirst() removes them. Parent links in the entries become the
 * path at the end. If the target is not reached, the path leads to the closest cell expanded.
 */
#include "Code/TopDown/Levels/PathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace brisk::topdown {
namespace {

constexpr int mostExpansions = 1000;
constexpr int mostSteps = 999;

}  // namespace

PathSearch::Result PathSearch::run(const TopDownGameLevel& level, Vector2Int from, Vector2Int to, Path& path,
                                   bool canFly, bool onlyStraight) {
  if (!level.isOnGrid(from)) return Result::Error;
  _entries.assign(level.tiles().size(), {});
  _open.clear();
  _target = to;
  _turn = 0;
  reach(from, noParent, 0);

  // The start is the first candidate, so a search that gets no closer ends as Partial with an
  // empty path.
  Queued best = _open.front();
  for (int expansions = 0; expansions < mostExpansions && !_open.empty(); ++expansions) {
    const Queued next = takeFirst();
    if (next.distanceLeft == 0) return buildPath(next.index, path) ? Result::Success : Result::Error;
    if (next.distanceLeft < best.distanceLeft) best = next;
    for (const Vector2Int side : grid::sides) {
      const Vector2Int cell = grid::cellAt(next.index) + side;
      // Only cells in the start's row or column remain: from (3, 2), (3, 7) is allowed and (4, 3)
      // is not.
      if (onlyStraight && cell.x != from.x && cell.y != from.y) continue;
      const TileEntry* entry = level.find(cell);
      if (entry && (canFly || !entry->blocksWalking())) reach(cell, next.index, _entries[next.index].traveled + 1);
    }
  }
  // buildPath leaves the path alone when it refuses, so it is emptied here first.
  path.clear();
  return buildPath(best.index, path) ? Result::Partial : Result::Error;
}

void PathSearch::reach(Vector2Int cell, int parent, int traveled) {
  const int index = grid::indexOf(cell);
  PathfindEntry& entry = _entries[index];
  if (entry.isSeen && entry.traveled <= traveled) return;
  // An open cell is already in the heap. A shorter way to it changes only its entry, because the
  // heap orders by distance left and not by steps traveled.
  if (!entry.isOpen) {
    _open.push_back({std::abs(cell.x - _target.x) + std::abs(cell.y - _target.y), _turn++, index});
    std::push_heap(_open.begin(), _open.end(), std::greater());
  }
  entry = {.isSeen = true, .isOpen = true, .traveled = traveled, .parent = parent};
}

PathSearch::Queued PathSearch::takeFirst() {
  std::pop_heap(_open.begin(), _open.end(), std::greater());
  const Queued first = _open.back();
  _open.pop_back();
  _entries[first.index].isOpen = false;
  return first;
}

bool PathSearch::buildPath(int last, Path& path) const {
  if (_entries[last].traveled > mostSteps) return false;
  path.clear();
  // Walking back from the end and pushing to the front gives walking order. The start has no
  // parent and is left out.
  for (int at = last; _entries[at].parent != noParent; at = _entries[at].parent) path.push_front(grid::cellAt(at));
  return true;
}

}  // namespace brisk::topdown
