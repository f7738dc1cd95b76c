#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Code/Lib/Persistence/Json/IEngineObjGuid.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/TopDown/Levels/Grid.h"
#include "Code/TopDown/Levels/TileEntry.h"
#include "Engine/Assets/Asset.h"

namespace brisk::topdown {

class TopDownGameObj;

/// The layout of one room. Content draws it as `rows` of characters; see docs/content/rooms.md.
class TopDownGameLevel final : public Asset, public IEngineObjGuid, public ICustomValidation {
 public:
  enum class PathfindResult { Success, Error, Partial };
  using Path = std::deque<Vector2Int>;
  using Cell = Option<TileEntry>;
  using Legend = SerializedDictionary<std::string, TileEntry>;

  /// The character of `rows` on which the player starts.
  static constexpr char spawnMark = '@';
  /// Every shot's radius, with which it touches walls and fighters.
  static constexpr float shotRadius = 0.2F;

  /// The layout that is being played, for tools. Empty between sub-levels.
  static inline Handle<TopDownGameLevel> currentInstance;

  /// Below, at or above 0 as `a` comes before, with or after `b`. NaN comes first.
  static int compare(float a, float b);

  const std::string& id() const { return _id; }
  const std::string& guid() const override { return _id; }
  /// In cells from the bottom left corner.
  Vector2 spawnPoint() const { return _spawnPoint; }
  void setSpawnPoint(Vector2 point) { _spawnPoint = point; }
  /// The same in the scene.
  Vector2 spawnPosition() const { return {_spawnPoint.x - grid::halfWidth, _spawnPoint.y}; }
  /// For the level tool. A run shows its world's background.
  Handle<TopDownGameObj> background() const { return _background; }
  int height() const { return _height; }
  /// Row by row from the bottom.
  const std::vector<Cell>& tiles() const { return _tiles; }
  const Legend& legend() const { return _legend; }

  /// These throw `std::out_of_range` outside `tiles`.
  const Cell& operator[](Vector2Int cell) const { return _tiles.at(grid::indexOf(cell)); }
  Cell& operator[](Vector2Int cell) { return _tiles.at(grid::indexOf(cell)); }
  bool isOnGrid(Vector2Int cell) const;
  /// Null off the grid, and for a missing entry.
  const TileEntry* find(Vector2Int cell) const;
  /// The nearest point within the level's bounds.
  Vector2 clamp(Vector2 point) const;
  /// Whether a shot of `radius` gets from one point to the other without touching a wall.
  bool hasLineOfFire(Vector2 from, Vector2 to, float radius) const;

  /// Fills `path` with the steps after `from`: up to `to`, or for `Partial` to the cell that came closest. The search
  /// is greedy, so the way need not be the shortest. `Error` is a start off the grid, or a way of over 999 steps.
  /// With `onlyStraight` the way does not turn: it keeps to the row or the column of `from`.
  PathfindResult pathfind(Vector2Int from, Vector2Int to, Path& path, bool canFly, bool onlyStraight = false) const;

  /// Adds a row of missing entries at the top.
  void addHeight();
  /// Takes the top row away, unless only five are left.
  void removeHeight();
  void clearTiles() { _tiles.clear(); }

  /// Whatever would keep a player from finishing the room.
  Findings validate(bool requireAllKeys) const override;

 private:
  bool loadExtraKey(const ContentValue& key, const ContentValue& value);
  /// Unlike a field, `legend` adds to the one that the room starts from.
  void extendLegend(const ContentValue& marks);
  void loadRows(const std::vector<ContentValue>& fromTheTop);
  void appendRow(const ContentValue& row);

  std::string _id;
  Vector2 _spawnPoint;
  Handle<TopDownGameObj> _background;
  int _height = 10;
  std::vector<Cell> _tiles;
  Legend _legend;
  AUTHORED_FIELDS(nonEmpty(_id), _spawnPoint, mayBeUnset(_background), _height, _tiles, _legend);
};

}  // namespace brisk::topdown
