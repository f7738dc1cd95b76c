/*
 * Moves a window of three pooled rows down through a circular list of offers until the chosen one
 * is in the middle. Each frame step lowers the offset, and placeRows borrows, positions and
 * returns rows to match. Taps are connected only in the last step.
 */
#include "Code/CommonUI/Windows/UpgradeReel.h"

#include <cstdlib>
#include <memory>

#include "Code/CommonUI/Windows/UpgradesWindowSlot.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

constexpr float rowsEachFrame = 0.06f;

}  // namespace

void UpgradeReel::start(const Window& window, Handle<UiRect> rt, float distance, int chosenRow) {
  // The constructor is private, so make_shared cannot call it; it moves from a temporary made here
  // instead.
  const auto reel = std::make_shared<UpgradeReel>(UpgradeReel(window, rt, distance, chosenRow));
  window.tracker.track(ASync::everyFrame([reel] { return reel->step(); }));
  // This callback shares ownership of the reel, so the rows still on show can be returned even
  // after the scrolling has ended.
  window.tracker.track([reel] {
    for (const auto& shown : reel->_visible) reel->_window.rows->release(shown.second);
  });
}

// The start is rounded up to whole steps, so that the last one is not longer than the rest. A
// distance of 7 takes 117 steps of 0.06 and starts 7.02 rows above the chosen one.
UpgradeReel::UpgradeReel(Window window, Handle<UiRect> rt, float distance, int chosenRow)
    : _window(std::move(window)),
      _rt(rt),
      _chosenRow(chosenRow),
      _offset(static_cast<float>(chosenRow) + std::ceil(distance / rowsEachFrame) * rowsEachFrame),
      _rowsLeft(distance) {}

bool UpgradeReel::step() {
  _rowsLeft -= rowsEachFrame;
  const bool isScrolling = _rowsLeft > 0;
  // The steps do not add up exactly, and a hair too far would cost the reel its lower row.
  _offset = isScrolling ? _offset - rowsEachFrame : static_cast<float>(_chosenRow);
  placeRows();
  if (!isScrolling) takeTaps();
  return isScrolling;
}

// At an offset of 4.3 rows 3, 4 and 5 are placed at 1.3, 0.3 and -0.7 row heights. New rows are
// fetched before old ones are returned, so a reel can briefly hold four.
void UpgradeReel::placeRows() {
  const int middle = math::floorToInt(_offset);
  for (int row = middle - 1; row <= middle + 1; ++row) {
    viewOf(row)->rt()->setAnchoredPosition({0, (_offset - static_cast<float>(row)) * _window.rowHeight});
  }
  std::erase_if(_visible, [&](const auto& shown) {
    const bool hasLeft = std::abs(shown.first - middle) > 1;
    if (hasLeft) _window.rows->release(shown.second);
    return hasLeft;
  });
}

Handle<UpgradesWindowSlot> UpgradeReel::viewOf(int row) {
  Handle<UpgradesWindowSlot>& view = _visible[row];
  if (!view) {
    view = _window.rows->get();
    view->owner().setParent(_rt->sceneObject(), KeepPose::Local);
    view->show(offerOn(row));
  }
  return view;
}

void UpgradeReel::takeTaps() const {
  for (const auto& [row, view] : _visible) {
    view->button()->onClick().subscribe(_window.tracker,
                                        [take = _window.onTaken, offer = offerOn(row)] { take(offer); });
  }
  // Present for certain, as placeRows has just run with the offset exactly on this row.
  _visible.at(_chosenRow)->showAsChosen();
}

// Adding the count handles row -1, which lies next to a chosen row 0: with five offers it becomes
// 4, and row 6 becomes 1.
const UpgradeOffer& UpgradeReel::offerOn(int row) const {
  const int count = _window.offers.count();
  return _window.offers[(row + count) % count];
}

}  // namespace brisk
