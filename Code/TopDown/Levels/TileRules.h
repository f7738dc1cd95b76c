#pragma once

#include <string>
#include <vector>

#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector2Int.h"

namespace brisk {
class SceneObject;
}

namespace brisk::topdown {

class TileVisual;

/// The area that the level tool is editing. An empty handle is a cell without a tile.
using PlacedTiles = OrderedMap<Vector2Int, Handle<TileVisual>>;

enum class TileRotation { None = 0, CW = 1, CCW = 2, _180 = 3 };

/// What one neighbouring cell must hold, or must not.
class TilesRule {
 public:
  /// A tile, or without one an empty cell, and the rotations of the rule under which it counts.
  class TilesRule2 {
   public:
    bool matches(Handle<TileVisual> placed, TileRotation rotation) const;

   private:
    Handle<TileVisual> _tile;
    bool _rotateCW = true;
    bool _rotateCCW = true;
    bool _rotate180 = true;
    bool _rotateNone = true;
    AUTHORED_FIELDS(mayBeUnset(_tile), _rotateCW, _rotateCCW, _rotate180, _rotateNone);
  };

  /// A cell outside the edited area always passes.
  bool passes(const PlacedTiles& all, Vector2Int cell, TileRotation rotation) const;

 private:
  std::vector<TilesRule2> _tiles;
  bool _whiteList = false;
  bool _canBeEmpty = false;
  AUTHORED_FIELDS(_tiles, _whiteList, _canBeEmpty);
};

/// Parts of a tile that show only among certain neighbours.
class RuleEntry {
 public:
  /// False for an entry without rules.
  bool passes(const PlacedTiles& all, Vector2Int cell, TileRotation rotation) const;
  /// Shows the parts when the entry passes under any of the four rotations, and hides them otherwise.
  void apply(const PlacedTiles& all, Vector2Int cell) const;

 private:
  std::string _name;
  std::vector<Handle<SceneObject>> _toEnable;
  /// By the neighbour's offset.
  SerializedDictionary<Vector2Int, TilesRule> _rules;
  AUTHORED_FIELDS(_name, _toEnable, _rules);
};

}  // namespace brisk::topdown
