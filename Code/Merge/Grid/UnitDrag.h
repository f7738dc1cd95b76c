#pragma once

#include "Code/Merge/Grid/Merger.h"
#include "Engine/Physics/Physics.h"

namespace brisk::merge {

/// Lets the player drag units about the grid and onto each other, outside battles. A release over the interface or the
/// sky leaves the unit in the hand, until the next one over the world.
class UnitDrag {
 public:
  UnitDrag(const Level& level, Handle<MergeGameGrid> grid, const Merger& merger)
      : _level(level), _grid(grid), _merger(merger) {}
  UnitDrag(const UnitDrag&) = delete;
  UnitDrag& operator=(const UnitDrag&) = delete;

  /// Call it after the grid has begun to show the units. It then ends after the grid too, and a unit that goes back to
  /// its cell at the end of the level is not spawned into the dying scene.
  void listen();

 private:
  struct Dragged {
    /// Follows the pointer, while the unit itself is off the grid.
    Handle<MergeMainUnit> copy;
    Template<MergeMainUnit> unit;
    Cell origin;
    /// The cell hovered last.
    Cell current;
  };

  void step();
  std::optional<RayHit> hitUnderPointer() const;
  void tryPickUp();
  void carry();
  void dropOn(Option<Cell> cell);
  void putBack();
  void setDragged(const Option<Dragged>& next);
  void highlight(const Option<Dragged>& dragged, bool on) const;

  const Level& _level;
  Handle<MergeGameGrid> _grid;
  const Merger& _merger;
  Option<Dragged> _dragged;
};

}  // namespace brisk::merge
