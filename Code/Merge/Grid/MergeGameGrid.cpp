/*
 * Translates between cells, the row-by-row list of cell components, and the colliders that a ray
 * hits.
 */
#include "Code/Merge/Grid/MergeGameGrid.h"

#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Engine/Assets/Register.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk::merge {

REGISTER_KIND(Component, MergeGameGrid);

Handle<MergeGameGridCell> MergeGameGrid::cell(Cell at) const {
  // Without the column check (5, 0) would become index 5, which is the cell (0, 1).
  if (at.x < 0 || at.x >= columnCount || at.y < 0 || at.y >= _gridCells.count()) return {};
  return _gridCells.get(at.y * columnCount + at.x).getOrElse({});
}

Option<Cell> MergeGameGrid::cellWith(Handle<Collider> collider) const {
  const auto hasIt = [collider](Handle<MergeGameGridCell> cell) { return cell->boxCollider().id() == collider.id(); };
  // Index 7 becomes (2, 1).
  return Exts::indexOf(_gridCells, hasIt).map(cellAt);
}

}  // namespace brisk::merge
