#pragma once

#include "Code/Merge/Grid/Arrangement.h"
#include "Code/Merge/Grid/MergeGameGridCell.h"

namespace brisk {
class Collider;
}  // namespace brisk

namespace brisk::merge {

/// The cells of one side. `MergeGameGrid::Init` stands the units on them.
class MergeGameGrid final : public Component {
 public:
  class Init;

  /// Empty for a cell that the grid lacks.
  Handle<MergeGameGridCell> cell(Cell at) const;
  Option<Cell> cellWith(Handle<Collider> collider) const;
  /// The badge on a unit's health bar; empty for a level without one.
  Handle<Sprite> levelIcon(int levelRequired) const { return _unitLevelIcons.get(levelRequired).getOrElse({}); }

 private:
  /// Row by row.
  ReadOnlyList<Handle<MergeGameGridCell>> _gridCells;
  ReadOnlyList<Handle<Sprite>> _unitLevelIcons;
  AUTHORED_FIELDS(_gridCells, _unitLevelIcons);
};

}  // namespace brisk::merge
