#pragma once

#include "Code/Lib/Reactive/Future.h"
#include "Code/Merge/Grid/MergeGameGrids.h"

namespace brisk::merge {

struct Level;

/// Turns two equal units into the next of their chain, and makes a scene of it when the player has never had that one.
class Merger {
 public:
  /// Presents the new unit, and completes when the player has seen enough.
  using OnNewUnitGained =
      Closure<Future<Nothing>(Handle<MergeMainUnit> before, Handle<MergeMainUnit> after, const ITracker&)>;

  Merger(const Level& level, Handle<MergeGameGrids> grids, OnNewUnitGained onNewUnitGained)
      : _level(level), _grids(grids), _onNewUnitGained(std::move(onNewUnitGained)) {}

  bool canMerge(Template<MergeMainUnit> unit, Cell onto) const;
  /// Replaces the unit on the cell by its successor. The caller gives up the other one.
  void mergeOnto(Cell cell) const;
  /// True during the close-up of a first merge, when the grid must be left alone.
  bool isBusy() const;

 private:
  void stageFirstMerge(Cell cell, Handle<MergeMainUnit> before) const;
  Vector3 positionOf(Cell cell) const;

  const Level& _level;
  Handle<MergeGameGrids> _grids;
  OnNewUnitGained _onNewUnitGained;
};

}  // namespace brisk::merge
