/*
 * Keeps the shown and the reserved units apart and stores their union. Each change builds new
 * arrangements from the current ones and passes them through `update`, the one place that writes
 * all three values.
 */
#include "Code/Merge/Grid/GridState.h"

#include "Code/Lib/Functional/Exts/Sequences.h"

namespace brisk::merge {

GridState::GridState(const ReadOnlyList<Handle<MergeMainUnit>>& knownUnits)
    : _stored("merge_grid_state", [&knownUnits](const std::string& id) {
        return Exts::firstOpt(knownUnits, [&id](Handle<MergeMainUnit> unit) { return unit->id() == id; });
      }) {}

void GridState::place(Cell cell, Template<MergeMainUnit> unit) const {
  update(_shown.value().setItem_(cell, unit), _reserved.value().removeItem_(cell));
}

void GridState::reserve(Cell cell, Template<MergeMainUnit> unit) const {
  update(_shown.value(), _reserved.value().setItem_(cell, unit));
}

// The snapshot still holds the unit after `removeItem_` has made its copy, so the cell must be
// shown when this is called.
void GridState::lift(Cell cell) const {
  const Arrangement shown = _shown.value();
  update(shown.removeItem_(cell), _reserved.value().setItem_(cell, shown[cell]));
}

void GridState::release(Cell cell) const { update(_shown.value(), _reserved.value().removeItem_(cell)); }

void GridState::update(const Arrangement& shown, const Arrangement& reserved) const {
  Arrangement::Entries owned = shown.entries();
  for (const auto& [cell, unit] : reserved) owned.set(cell, unit);
  // `_shown` is set last, so whoever reacts to it finds the reservations and the store already up
  // to date.
  _reserved.set(reserved);
  _stored.set(std::move(owned));
  _shown.set(shown);
}

}  // namespace brisk::merge
