/*
 * Floods the walkable floor from a start cell in the constructor, then uses the result to list
 * what makes a level unplayable. The flood fills two members together: a list of cells in the
 * order they were found, and a flag for each cell that keeps it from entering the list twice.
 * findings() reads both and changes neither, so a survey describes the level as it was at
 * construction. The level is held by reference and must outlive the survey.
 */
#include "Code/TopDown/Levels/LevelSurvey.h"

#include <algorithm>

#include "Code/TopDown/Levels/ExtraObjectVisual.h"
#include "Engine/Core/Format.h"

namespace brisk::topdown {
namespace {

/// The length of the road along which the frame moves the player.
constexpr int greatestHeight = 50;

}  // namespace

LevelSurvey::LevelSurvey(const TopDownGameLevel& level, Vector2 start)
    : _level(level), _isReached(level.tiles().size()) {
  visit(grid::cellOf(start));
  // The list is also the queue of a breadth-first search: visit() appends while this loop reads
  // on. The cell is copied because an append may reallocate the vector. A blocked start leaves the
  // list empty and the loop does not run.
  for (std::size_t expanded = 0; expanded < _reachable.size();) {
    const Vector2Int cell = _reachable[expanded++];
    for (const Vector2Int side : grid::sides) visit(cell + side);
  }
}

void LevelSurvey::visit(Vector2Int cell) {
  const TileEntry* entry = _level.find(cell);
  // The null test comes first, so that the flags are indexed only for a cell the level has.
  if (!entry || entry->blocksWalking() || canReach(cell)) return;
  _isReached[grid::indexOf(cell)] = true;
  _reachable.push_back(cell);
}

// The grid test must come first, since an index alone can name the wrong cell: (-1, 1) gives -1 +
// 13 * 1 = 12, which is the index of (12, 0).
bool LevelSurvey::canReach(Vector2Int cell) const { return _level.isOnGrid(cell) && _isReached[grid::indexOf(cell)]; }

Findings LevelSurvey::findings() const {
  if (_level.height() > greatestHeight) return {Error(format("a room has at most {0} rows", greatestHeight))};
  // Without a reachable cell each enemy and gate would be reported too, so this one cause is
  // returned alone.
  if (_reachable.empty()) return {Error("the player must start on free floor")};
  Findings found;
  for (int index = 0; index < grid::width * _level.height(); ++index) {
    const Vector2Int cell = grid::cellAt(index);
    if (const auto flaw = flawOf(cell)) {
      // Rows count from the top here, while y counts from the bottom: with a height of 10, y = 9
      // is row 1 and y = 0 is row 10.
      found.emplace_back(format("row {0} from the top, column {1}: {2}", _level.height() - cell.y, cell.x + 1, *flaw));
    }
  }
  if (!hasReachableGate()) found.emplace_back("the player can reach no EndGate");
  return found;
}

Option<std::string> LevelSurvey::flawOf(Vector2Int cell) const {
  const auto flaw = [](const char* text) { return Some::a(std::string(text)); };
  const TileEntry* entry = _level.find(cell);
  if (!entry || !entry->template_()) return flaw("the cell has no tile");
  const bool isOnEdge = cell.x == 0 || cell.x == grid::width - 1 || cell.y == 0 || cell.y == _level.height() - 1;
  if (isOnEdge && !entry->blocksWalking()) return flaw("the wall around the room has a gap");
  if (!entry->enemyUnitEntry()) return None;
  if (entry->extraObject()) return flaw("a cell holds an extra object or an enemy, not both");
  const auto canFireFrom = [&](Vector2Int stand) {
    return _level.hasLineOfFire(grid::centerOf(stand), grid::centerOf(cell), TopDownGameLevel::shotRadius);
  };
  // The line of fire is tried from cell centers only, and one reachable cell that has it is
  // enough.
  if (std::any_of(_reachable.begin(), _reachable.end(), canFireFrom)) return None;
  return flaw("the enemy cannot be shot from anywhere that the player can reach");
}

bool LevelSurvey::hasReachableGate() const {
  const auto holdsGate = [this](Vector2Int cell) {
    const TileEntry* entry = _level.find(cell);
    return entry && entry->extraObject() && entry->extraObject()->endGateTween();
  };
  // From the next cell a player gets close enough to a gate that stands in the wall.
  return std::any_of(_reachable.begin(), _reachable.end(), [&](Vector2Int cell) {
    return std::any_of(grid::sides.begin(), grid::sides.end(), [&](Vector2Int side) { return holdsGate(cell + side); });
  });
}

}  // namespace brisk::topdown
