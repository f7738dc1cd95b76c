/*
 * Turns a room's drawn rows into one flat list of cells and answers spatial questions about it.
 * `loadRows` feeds `appendRow`, which looks each character up in the legend and counts the height
 * up. `find` is the lookup that tolerates any position, and the line of fire rests on it. Path
 * search and validation are handed to `PathSearch` and `LevelSurvey`.
 */
#include "Code/TopDown/Levels/TopDownGameLevel.h"

#include <cmath>

#include "Code/TopDown/Levels/ExtraObjectVisual.h"
#include "Code/TopDown/Levels/LevelSurvey.h"
#include "Code/TopDown/Levels/PathSearch.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Levels/TopDownGameEnemyUnit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace brisk::topdown {
namespace {

constexpr int leastHeight = 5;
/// How finely a line of fire is followed.
constexpr float sampleSpacing = 0.1F;

}  // namespace

REGISTER_KIND(Asset, TopDownGameLevel);

int TopDownGameLevel::compare(float a, float b) {
  if (a < b) return -1;
  if (a > b) return 1;
  // Reached when the numbers are equal or at least one is NaN. With `a` NaN and `b` 1 it gives 0 -
  // 1 = -1, and two NaNs give 0.
  return static_cast<int>(std::isnan(b)) - static_cast<int>(std::isnan(a));
}

// The height alone does not settle it, because `clearTiles` empties the cells but leaves `_height`
// as it was.
bool TopDownGameLevel::isOnGrid(Vector2Int cell) const {
  return cell.x >= 0 && cell.x < grid::width && cell.y >= 0 && cell.y < _height &&
         grid::indexOf(cell) < std::ssize(_tiles);
}

const TileEntry* TopDownGameLevel::find(Vector2Int cell) const {
  return isOnGrid(cell) && (*this)[cell] ? &*(*this)[cell] : nullptr;
}

Vector2 TopDownGameLevel::clamp(Vector2 point) const {
  return {math::clamp(point.x, -grid::halfWidth, grid::halfWidth),
          math::clamp(point.y, 0.F, static_cast<float>(_height))};
}

// Moves the four corners of a square around the shot along the line. Cells that `find` has nothing
// for let it pass. `to` itself is not sampled, so equal points give true at once.
bool TopDownGameLevel::hasLineOfFire(Vector2 from, Vector2 to, float radius) const {
  const float r = radius;
  for (Vector2 at = from; at != to; at = moveTowards(at, to, sampleSpacing)) {
    for (const Vector2 corner : {Vector2(-r, -r), Vector2(-r, r), Vector2(r, -r), Vector2(r, r)}) {
      const TileEntry* entry = find(grid::cellOf(at + corner));
      if (entry && entry->blocksProjectiles()) return false;
    }
  }
  return true;
}

TopDownGameLevel::PathfindResult TopDownGameLevel::pathfind(Vector2Int from, Vector2Int to, Path& path, bool canFly,
                                                            bool onlyStraight) const {
  // Shared by all levels for its memory's sake; no search sees anything of the one before.
  static PathSearch search;
  return search.run(*this, from, to, path, canFly, onlyStraight);
}

void TopDownGameLevel::addHeight() {
  ++_height;
  _tiles.resize(_tiles.size() + grid::width);
}

void TopDownGameLevel::removeHeight() {
  if (_height <= leastHeight) return;
  --_height;
  // The cap keeps the unsigned subtraction from wrapping when fewer cells than one row are left.
  _tiles.resize(_tiles.size() - std::min<std::size_t>(_tiles.size(), grid::width));
}

Findings TopDownGameLevel::validate(bool /*requireAllKeys*/) const { return LevelSurvey(*this).findings(); }

// `legend` has to be read before `rows`, whose characters are looked up as they load.
bool TopDownGameLevel::loadExtraKey(const ContentValue& key, const ContentValue& value) {
  if (key.text() == "legend") {
    extendLegend(value);
  } else if (key.text() == "rows") {
    loadRows(value.items());
  } else {
    return false;
  }
  return true;
}

void TopDownGameLevel::extendLegend(const ContentValue& marks) {
  for (const auto& [mark, entry] : marks.entries()) {
    // `appendRow` looks up a single `char` at a time, so a longer key would never match.
    if (mark.text().size() != 1) mark.fail("a legend's key is one character");
    _legend.addEditorOnly(mark.text(), entry.as<TileEntry>());
  }
}

void TopDownGameLevel::loadRows(const std::vector<ContentValue>& fromTheTop) {
  _height = 0;
  clearTiles();
  // Content lists the top row first, so reading backwards gives the last one y = 0.
  for (auto row = fromTheTop.rbegin(); row != fromTheTop.rend(); ++row) appendRow(*row);
}

void TopDownGameLevel::appendRow(const ContentValue& row) {
  const std::string& marks = row.text();
  if (marks.size() != grid::width) row.fail(format("a row has {0} characters, not {1}", grid::width, marks.size()));
  for (int x = 0; x < grid::width; ++x) {
    const std::string mark(1, marks[x]);
    if (!_legend.containsKey(mark)) row.fail("the legend above does not say what '" + mark + "' is");
    _tiles.push_back(_legend.get(mark));
    // `_height` is still this row's own y, as it goes up only after the loop. A mark at x = 3 in
    // the bottom row gives (3.5, 0.5).
    if (marks[x] == spawnMark) _spawnPoint = Vector2Int(x, _height).toVector2() + Vector2(0.5F, 0.5F);
  }
  ++_height;
}

}  // namespace brisk::topdown
