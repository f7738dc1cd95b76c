#pragma once

#include <string>

#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Kit/Template.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Merge/MergeMainUnit.h"
#include "Engine/Core/Vector2Int.h"

namespace brisk::merge {

/// (column, row). Row 0 is the one nearest to the other side.
using Cell = Vector2Int;

inline constexpr int columnCount = 5;
inline constexpr int cellCount = 15;

constexpr Cell cellAt(int index) { return {index % columnCount, index / columnCount}; }

using Arrangement = ReadOnlyDict<Cell, Template<MergeMainUnit>>;

/// Where a new unit goes: the rearmost row first, and in it from the middle outward. Logs an error for a full grid.
Option<Cell> findFreeSpot(const Arrangement& occupied);

/// Stores a cell as "3|2" and a unit as its id.
class PrefValVec2IntUnitDictionary : public PrefValStringStringDictionary<Cell, Template<MergeMainUnit>> {
 public:
  using GetUnitById = Closure<Option<Handle<MergeMainUnit>>(const std::string&)>;

  PrefValVec2IntUnitDictionary(const std::string& key, const GetUnitById& getUnitById);
};

/// An arrangement as content can author it.
class LevelData {
 public:
  using Units = ReadOnlyDict<Cell, Handle<MergeMainUnit>>;

  LevelData() = default;
  explicit LevelData(const Units& units) : _arrangement(units) {}

  Units arrangement() const { return _arrangement.dictionary(); }

 private:
  SerializedDictionary<Cell, Handle<MergeMainUnit>> _arrangement;
  Handle<Sprite> _background;
  AUTHORED_FIELDS(_arrangement, mayBeUnset(_background));
};

}  // namespace brisk::merge
