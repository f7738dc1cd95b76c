/*
 * Runs a drag as a small state machine, stepped on every update while the game is neither in a
 * battle nor paused nor over. A press lifts the unit into a reservation and a copy follows the
 * pointer; a release merges it, moves it or puts it back. `setDragged` is the one place that
 * changes `_dragged`, and it keeps the highlight and the copy in line with it.
 */
#include "Code/Merge/Grid/UnitDrag.h"

#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Merge/Level.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/UiQuery.h"

namespace brisk::merge {
namespace {

bool isPreparing(const ICommonGameState& state) {
  using State = ICommonGameState;
  return !state.is<State::Dead, State::Finished, State::Paused, State::Playing>();
}

}  // namespace

void UnitDrag::listen() {
  _level.state.map(isPreparing)
      .subscribeWithSubTracker(_level.levelTracker, [this](bool preparing, const ITracker& phase) {
        if (!preparing) return;
        ASync::instance().onUpdate().subscribe(phase, [this] { step(); });
        // A unit still held when the phase ends returns to its origin, so it is shown there when a
        // battle begins.
        phase.track([this] { putBack(); });
      });
}

void UnitDrag::step() {
  // Only picking up waits for the merger. A unit picked up here is carried in the same step.
  if (!_dragged && Input::primary().pressed && !_merger.isBusy()) tryPickUp();
  if (_dragged) carry();
}

std::optional<RayHit> UnitDrag::hitUnderPointer() const {
  // A finger that has left the screen points nowhere: a held unit waits where it is for the next touch.
  if (Input::pointers().empty() || UiQuery::isUiUnderPointer()) return std::nullopt;
  return Physics::raycast(_level.dfg().mainCamera->screenToRay(Input::primary().position));
}

void UnitDrag::tryPickUp() {
  const auto hit = hitUnderPointer();
  const Option<Cell> cell = hit ? _grid->cellWith(hit->collider) : None;
  const auto unit = cell ? _level.grid.shown().value().get_(*cell) : None;
  if (!unit) return;
  const auto copy = instantiate(unit->template_());
  copy->showHeld();
  setDragged(Some::a(Dragged{copy, *unit, *cell, *cell}));
  _level.grid.lift(*cell);
  _level.play(_level.game.onUnitPickup());
}

void UnitDrag::carry() {
  // Without its copy there is nothing left to carry, so the unit itself goes back.
  if (!_dragged->copy) return putBack();
  const auto hit = hitUnderPointer();
  if (!hit) return;
  const Option<Cell> cell = _grid->cellWith(hit->collider);
  if (Input::primary().released) return dropOn(cell);
  _dragged->copy->owner().setPosition(cell ? _grid->cell(*cell)->owner().position() : hit->point);
  // Off the grid `current` stays as it was, so the cell hovered last remains highlighted.
  if (cell) setDragged(Some::a(Dragged{_dragged->copy, _dragged->unit, _dragged->origin, *cell}));
}

void UnitDrag::dropOn(Option<Cell> cell) {
  const Dragged dragged = *_dragged;
  const bool merges = cell && _merger.canMerge(dragged.unit, *cell);
  if (!merges) _level.play(_level.game.onUnitDrop());
  if (merges) {
    _merger.mergeOnto(*cell);
  } else if (cell && !_level.grid.owned().value().contains(*cell)) {
    _level.grid.place(*cell, dragged.unit);
  } else {
    return putBack();
  }
  // Comes after the unit is placed or merged; released first, it would for a moment be stored
  // nowhere.
  _level.grid.release(dragged.origin);
  setDragged(None);
}

void UnitDrag::putBack() {
  if (!_dragged) return;
  // Placing also clears the reservation that `lift` made.
  _level.grid.place(_dragged->origin, _dragged->unit);
  setDragged(None);
}

void UnitDrag::setDragged(const Option<Dragged>& next) {
  const Dragged was = _dragged.getOrElse({});
  const Dragged now = next.getOrElse({});
  if (was.current != now.current && was.origin == now.origin) _level.play(_level.game.onUnitCellChange());
  // An empty option differs from any cell, so a pick-up switches the highlight on and the end of a
  // drag switches it off.
  if (_dragged.map(&Dragged::current) != next.map(&Dragged::current)) {
    highlight(_dragged, false);
    highlight(next, true);
  }
  if (!next && was.copy) was.copy->owner().destroy();
  // Assigned last, since the steps above still need the former cell and copy.
  _dragged = next;
}

void UnitDrag::highlight(const Option<Dragged>& dragged, bool on) const {
  if (dragged) _grid->cell(dragged->current)->isSelected().SetInstant(on);
}

}  // namespace brisk::merge
