#pragma once

#include "Code/Lib/Reactive/Ref.h"
#include "Code/Merge/Grid/Arrangement.h"

namespace brisk::merge {

/// The player's units. What the player owns runs ahead of what the grid shows: a unit that is being dragged, is paid
/// for but has not arrived, or is about to come out of a merge is *reserved* on a cell. It is stored there and keeps
/// others off, so no unit is lost or doubled whenever the game ends. Copies are the same state.
class GridState {
 public:
  explicit GridState(const ReadOnlyList<Handle<MergeMainUnit>>& knownUnits);

  IRxVal<Arrangement> shown() const { return _shown; }
  /// The shown units with the reserved ones laid over them. This is what the store holds.
  IRxVal<Arrangement> owned() const { return _stored; }

  /// Shows `unit` on `cell` at once, in place of whatever was shown or reserved there.
  void place(Cell cell, Template<MergeMainUnit> unit) const;
  /// The cell looks as it did until the unit is placed.
  void reserve(Cell cell, Template<MergeMainUnit> unit) const;
  /// Turns the shown unit into a reserved one.
  void lift(Cell cell) const;
  /// Gives up a reservation. Put the unit elsewhere first.
  void release(Cell cell) const;

 private:
  void update(const Arrangement& shown, const Arrangement& reserved) const;

  PrefValVec2IntUnitDictionary _stored;
  RxRef<Arrangement> _shown{_stored.value()};
  Ref<Arrangement> _reserved;
};

}  // namespace brisk::merge
