/*
 * Decides which parts of a tile show, from the tiles around it. RuleEntry::apply tries each
 * rotation, which turns the neighbour offsets and also selects the listed tiles that count. Under
 * one rotation all neighbours must pass.
 */
#include "Code/TopDown/Levels/TileRules.h"

#include <algorithm>
#include <array>

#include "Code/TopDown/Levels/TileVisual.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

// The array follows the order of TileRotation. The offset (1, 0) becomes (0, 1) under CW, (0, -1)
// under CCW and (-1, 0) under _180.
Vector2Int turned(Vector2Int offset, TileRotation rotation) {
  const std::array<Vector2Int, 4> byRotation{offset, {-offset.y, offset.x}, {offset.y, -offset.x}, -offset};
  return byRotation.at(static_cast<std::size_t>(rotation));
}

}  // namespace

bool TilesRule::TilesRule2::matches(Handle<TileVisual> placed, TileRotation rotation) const {
  const std::array countsUnder{_rotateNone, _rotateCW, _rotateCCW, _rotate180};
  if (!countsUnder.at(static_cast<std::size_t>(rotation))) return false;
  // A placed tile is a copy, which has its template's id.
  return _tile && placed ? _tile->guid() == placed->guid() : !_tile && !placed;
}

bool TilesRule::passes(const PlacedTiles& all, Vector2Int cell, TileRotation rotation) const {
  if (!all.contains(cell)) return true;
  const Handle<TileVisual> placed = all.at(cell);
  if (!placed && _canBeEmpty) return true;
  const auto matches = [&](const TilesRule2& listed) { return listed.matches(placed, rotation); };
  // A white list needs a match and any other list forbids one. With no tiles listed, a white list
  // therefore fails and the other kind passes.
  return std::any_of(_tiles.begin(), _tiles.end(), matches) == _whiteList;
}

bool RuleEntry::passes(const PlacedTiles& all, Vector2Int cell, TileRotation rotation) const {
  for (const auto& [offset, rule] : _rules) {
    if (!rule.passes(all, cell + turned(offset, rotation), rotation)) return false;
  }
  return _rules.count() > 0;
}

void RuleEntry::apply(const PlacedTiles& all, Vector2Int cell) const {
  const auto rotations = enumValues<TileRotation>();
  const bool shows = std::any_of(rotations.begin(), rotations.end(),
                                 [&](TileRotation rotation) { return passes(all, cell, rotation); });
  for (const auto part : _toEnable) part->setActive(shows);
}

}  // namespace brisk::topdown
