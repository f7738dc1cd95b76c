/*
 * Edits, scrolling and resizing only mark the list dirty; UpdateEntries then does the work in one
 * pass, at the latest in onLateFrame. The pass orders the occupied places, flows every entry into
 * a slot, sets the content's height, and ends or makes visuals by comparing slots with the visible
 * band. A place is an index into _records, and _places finds it by entry. Making or ending a
 * visual runs code of the entry that may edit the list again, so records are updated before
 * visuals are ended and the pass watches _editCount.
 */
#include "Code/Lib/UI/Widgets/DynamicLayout.h"

#include <algorithm>
#include <cmath>

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/UI/Widgets/ScrollView.h"

namespace brisk {
namespace {

/// Hands out slots from left to right and from the top down.
class RowFlow {
 public:
  RowFlow(float width, Vector2 spacing) : _width(width), _spacing(spacing) {}

  Rect wholeRow(float height) {
    if (_x > 0) closeRow();
    const Rect slot{0, _y, _width, height};
    _rowHeight += height;
    closeRow();
    return slot;
  }

  Rect next(Vector2 size) {
    // _x already includes the spacing after the previous slot, so the gap is doubled. With width
    // 100, spacing 10 and items 40 wide, the first sits at 0 and the second at 60, which just
    // fits; the third would start at 120 and opens a new row.
    if (_x > 0) _x += _spacing.x;
    if (_x + size.x > _width) closeRow();
    const Rect slot{_x, _y, size.x, size.y};
    _x += size.x + _spacing.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return slot;
  }

  float height() const { return _y + _rowHeight; }

 private:
  void closeRow() {
    _y += _rowHeight + _spacing.y;
    _x = 0;
    _rowHeight = 0;
  }

  float _width;
  Vector2 _spacing;
  float _x = 0;
  float _y = 0;
  float _rowHeight = 0;
};

void moveInto(Rect slot, UiRect& visual, bool fillsWidth) {
  if (fillsWidth) visual.setSizeAlong(Axis::Horizontal, slot.width);
  // The slot's centre, with y negated because slots count downward: a slot at (60, 20) of 40 by 10
  // goes to (80, -25).
  visual.owner().setLocalPosition({slot.x + slot.width / 2, -(slot.y + slot.height / 2), 0});
}

}  // namespace

REGISTER_KIND(Component, DynamicLayout);

void DynamicLayout::Add(EntryPtr entry) {
  noteEdit();
  // A freed place is reused before the records grow. For an equal entry nothing is inserted, but
  // its record still gets the new object and loses its visual, which the next pass makes anew.
  const auto [found, isNew] = _places.try_emplace(entry, _freedPlaces.empty() ? _records.size() : _freedPlaces.back());
  if (isNew && _freedPlaces.empty()) {
    _records.emplace_back();
  } else if (isNew) {
    _freedPlaces.pop_back();
  }
  end(std::exchange(_records[found->second], {.entry = std::move(entry)}).maybeVisible);
}

void DynamicLayout::Remove(const EntryPtr& entry) {
  const auto removed = _places.extract(entry);
  if (!removed) return;
  noteEdit();
  _freedPlaces.push_back(removed.mapped());
  end(std::exchange(_records[removed.mapped()], {}).maybeVisible);
}

void DynamicLayout::Clear() {
  if (!_places.empty()) noteEdit();
  _places.clear();
  _freedPlaces.clear();
  // The records are moved out first, so an entry that edits the list while its visual ends cannot
  // disturb this loop.
  for (const Record& record : std::exchange(_records, {})) end(record.maybeVisible);
}

void DynamicLayout::setSorting(Sorting sorting) {
  _maybeSorting = std::move(sorting);
  _isDirty = true;
}

void DynamicLayout::UpdateEntries() {
  // Cleared before the work, so that an edit made during the pass asks for another one.
  if (!std::exchange(_isDirty, false)) return;
  if (_scrollView->horizontal()) return Log::error("Horizontal layout not implemented yet");

  ScratchList<std::size_t> places;
  collectInOrder(*places);
  const Vector2 window = viewport()->size();
  const float height = flow(*places, window.x - _paddingLeft - _paddingRight);
  _scrollView->content()->setSizeAlong(Axis::Vertical, height);
  // How far the window's top is below the content's: with height 1000, window 200 and position
  // 0.25 it is 600, so the band is 600 to 800.
  const float top = (height - window.y) * (1 - normalizedPosition().y);
  updateVisuals(*places, top, top + window.y);
}

Option<float> DynamicLayout::FindNormalizedVerticalPosition(const std::function<bool(const IEntry&)>& filter) {
  // Slots are written by the pass, so they must be brought up to date before one is read.
  UpdateEntries();
  // Goes in order of places, which a sorting does not change, so among several matches the one
  // found need not be the topmost.
  for (const Record& record : _records) {
    if (!record.entry || !filter(*record.entry)) continue;
    const float height = _scrollView->content()->size().y;
    const float half = record.slot.height / 2;
    // Slot centres run from half to height - half. With height 1000, a slot at 200 that is 100
    // high has its centre at 250, which gives 1 - 200 / 900, about 0.78.
    return Some::a(Exts::remap(record.slot.y + half, half, height - half, 1.f, 0.f));
  }
  return None;
}

Handle<UiRect> DynamicLayout::viewport() const { return _scrollView->viewport(); }

Vector2 DynamicLayout::normalizedPosition() const {
  return _scrollView ? _scrollView->normalizedPosition() : Vector2::zero();
}

ITracker DynamicLayout::tracker() {
  if (_tracker.keepsNothing()) _tracker = asDisposableTracker(*this);
  return _tracker;
}

void DynamicLayout::onCreated() {
  const ListenerId listener = _scrollView->onValueChanged([layout = Handle(this)](Vector2 /*position*/) {
    if (layout) layout->_isDirty = true;
  });
  tracker().track([view = _scrollView, listener] {
    if (view) view->removeListener(listener);
  });
}

void DynamicLayout::noteEdit() {
  ++_editCount;
  _isDirty = true;
}

void DynamicLayout::collectInOrder(std::vector<std::size_t>& places) const {
  for (std::size_t place = 0; place < _records.size(); ++place) {
    if (_records[place].entry) places.push_back(place);
  }
  if (!_maybeSorting) return;
  // Stable, so entries that the sorting does not tell apart stay in order of their places.
  std::stable_sort(places.begin(), places.end(), [this](std::size_t a, std::size_t b) {
    return _maybeSorting(*_records[a].entry, *_records[b].entry);
  });
}

float DynamicLayout::flow(const std::vector<std::size_t>& places, float width) {
  RowFlow rows(width, {_spacingX, _spacingY});
  for (const std::size_t place : places) {
    Record& record = _records[place];
    const Vector2 size = record.entry->rectSize();
    record.slot = record.entry->extendHorizontaly() ? rows.wholeRow(size.y) : rows.next(size);
    record.slot.x += _paddingLeft;
    record.slot.y += _paddingTop;
  }
  return rows.height() + _paddingTop + _paddingBottom;
}

void DynamicLayout::updateVisuals(const std::vector<std::size_t>& places, float top, float bottom) {
  const unsigned editsBefore = _editCount;
  const auto isInView = [&](std::size_t place) {
    const Rect slot = _records[place].slot;
    // Touching an edge counts as in view.
    return slot.y <= bottom && top <= slot.y + slot.height;
  };
  // Those that leave go first, so that pools have their visuals back for those that come.
  for (const std::size_t place : places) {
    if (_records[place].maybeVisible && !isInView(place)) end(std::exchange(_records[place].maybeVisible, None));
    // The places were collected before the edit and may now be freed or hold other entries. The
    // edit has set _isDirty, so the next pass finishes the job.
    if (_editCount != editsBefore) return;
  }
  for (const std::size_t place : places) {
    if (isInView(place)) show(place);
    if (_editCount != editsBefore) return;
  }
}

void DynamicLayout::show(std::size_t place) {
  // A copy of the pointer, since InstantiateVisual may remove the entry or make _records
  // reallocate.
  const EntryPtr entry = _records[place].entry;
  if (!_records[place].maybeVisible) {
    const DisposableTracker own;
    // Tracked by the list's own tracker, so a visual still in view ends along with the list.
    tracker().track(own);
    const Handle<UiRect> rect = entry->InstantiateVisual(_scrollView->content(), own);
    own.track([entry, rect] { entry->DestroyVisual(rect); });
    const Option<Visual> made = Some::a(Visual{rect, own});
    // If the entry lost its place while its visual was being made, no record would own that
    // visual, so it is ended here.
    if (place >= _records.size() || _records[place].entry != entry) return end(made);
    _records[place].maybeVisible = made;
  }
  const Record& record = _records[place];
  if (const Handle<UiRect> rect = record.maybeVisible->rect) moveInto(record.slot, *rect, entry->extendHorizontaly());
}

void DynamicLayout::end(const Option<Visual>& visual) {
  if (!visual) return;
  visual->tracker.dispose();
  // Without this, the list's tracker would gather one finished tracker for each visual that
  // scrolled away.
  _tracker.untrack(visual->tracker);
}

void DynamicLayout::check(ContentCheck& check) const {
  if (!_scrollView || !_scrollView->content()) return;
  check.require(_scrollView->content()->pivot() == Vector2(0, 1),
                "the content of a DynamicLayout needs _pivot: [0, 1]");
}

}  // namespace brisk
