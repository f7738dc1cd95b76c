/*
 * Shows the chosen option as a caption and builds a fresh list on a canvas of its own at each
 * opening. `open` copies the list panel, fills it with a row per option, and places it; the rows
 * and the backdrop end in `close`, which destroys the whole overlay. `_overlay` is also what tells
 * whether the list is open. Each change of value passes through `setValueWithoutNotify`, which
 * keeps it in range and refreshes the caption.
 */
#include "Engine/UI/Widgets/Dropdown.h"

#include <algorithm>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets/DropdownItem.h"
#include "Engine/UI/Widgets/ScrollView.h"

namespace brisk {

REGISTER_KIND(Component, Dropdown);

namespace {

/// Between the list and the dropdown or the screen's edge, in canvas units.
constexpr float gap = 4;

/// Lies under the open list and over everything else.
class DropdownBackdrop final : public Component, public ClickHandler {
 public:
  explicit DropdownBackdrop(Handle<Dropdown> dropdown) : _dropdown(dropdown) {}

  void onPointerClick(const PointerEvent& /*event*/) override { _dropdown->close(); }

 private:
  Handle<Dropdown> _dropdown;
};

Rect inUnitsOfCanvas(const Rect& pixels) {
  return {pixels.min() / Canvas::scaleFactor(), pixels.size() / Canvas::scaleFactor()};
}

}  // namespace

void Dropdown::addOption(std::string text) {
  _options.push_back(std::move(text));
  // The first option added to an empty dropdown becomes its caption.
  showValue();
}

void Dropdown::clearOptions() {
  close();
  _options.clear();
  setValueWithoutNotify(0);
}

void Dropdown::setValue(int position) {
  const int before = _value;
  setValueWithoutNotify(position);
  // Compares the value after clamping: with three options and the last one chosen, asking for
  // position 9 tells nobody.
  if (_value != before) notifyValueChanged(_value);
}

void Dropdown::setValueWithoutNotify(int position) {
  // Without options the inner bound is -1, and the outer `max` lifts it to 0.
  _value = std::max(0, std::min(position, static_cast<int>(_options.size()) - 1));
  showValue();
}

void Dropdown::open() {
  if (isOpen() || _options.empty() || !isActiveAndEnabled()) return;
  _overlay = SceneObject::create("DropdownOverlay");
  _overlay->addComponent<Canvas>()->setSortOrder(std::numeric_limits<int>::max());
  // Created before the list, so that the list is drawn over it and gets the taps on its rows.
  const Handle<SceneObject> backdrop = SceneObject::create("DropdownBackdrop", _overlay);
  backdrop->addComponent<Image>()->setColor(Color::clear());
  backdrop->addComponent<DropdownBackdrop>(this);

  UiRect& list = *instantiate(_list, _overlay);
  list.owner().setActive(true);
  fillList(list);
  placeList(list, _list->size().y);
  // The sizes read below are right only once the new rows have been laid out.
  UiLayout::rebuildMarked();

  ScrollView& scroll = *list.owner().componentInChildren<ScrollView>();
  // The list starts at its full height and gives up what the rows leave empty: 300 high, with a
  // viewport of 280 and rows of 120, it shrinks by 160 to 140.
  const float unused = std::max(0.f, scroll.viewport()->size().y - scroll.content()->size().y);
  placeList(list, list.size().y - unused);
  const float chosenFraction =
      math::inverseLerp(0, static_cast<float>(_options.size() - 1), static_cast<float>(_value));
  // A vertical position of 1 is the top, so the fraction is turned round: the second of five
  // options gives 1 - 0.25 = 0.75.
  scroll.setNormalizedPosition({0, 1 - chosenFraction});
}

void Dropdown::close() {
  // The handle is emptied first, so a `close` that comes in while the overlay goes away finds
  // nothing to do.
  if (const Handle<SceneObject> overlay = std::exchange(_overlay, {})) {
    overlay->setActive(false);
    overlay->destroy();
  }
}

void Dropdown::onPointerClick(const PointerEvent& /*event*/) {
  playClickSound();
  open();
}

// Brings an authored value into range and fills the caption.
void Dropdown::onCreated() { setValueWithoutNotify(_value); }

void Dropdown::playClickSound() const {
  if (_clickSound) _clickSound->play();
}

void Dropdown::showValue() {
  const auto position = static_cast<std::size_t>(_value);
  _caption->setText(position < _options.size() ? _options[position] : "");
}

void Dropdown::fillList(UiRect& list) {
  const auto pattern = list.owner().componentInChildren<DropdownItem>(Inactive::Include);
  // The pattern only serves for copying and must not show as a row; `show` activates each copy.
  pattern->owner().setActive(false);
  const Handle<Dropdown> self = this;
  int position = 0;
  for (const std::string& option : _options) {
    instantiate(pattern, pattern->owner().parent())->show(option, position == _value, [self, position] {
      self->playClickSound();
      // Closes before the value changes, so that listeners find the list already shut.
      self->close();
      self->setValue(position);
    });
    ++position;
  }
}

void Dropdown::placeList(UiRect& list, float height) const {
  const Rect box = inUnitsOfCanvas(uiRect().screenRect());
  const Rect screen = Insets{gap, gap, gap, gap}.inside(inUnitsOfCanvas(Screen::safeArea()));
  height = std::min(height, screen.height);
  const float below = box.yMin() - gap - height;
  // Prefers the place below. For a box from y 100 to 130 and a height of 120, below would start at
  // -24, so the list goes above, at 134. If that passes the top edge, it slides down and may
  // overlap the dropdown.
  const float bottom = below >= screen.yMin() ? below : std::min(box.yMax() + gap, screen.yMax() - height);
  list.setAnchor(UiAnchor::at({0, 0}));
  list.setOffsets({box.xMin(), bottom}, {box.xMax(), bottom + height});
}

void Dropdown::check(ContentCheck& check) {
  if (!_list) return;
  const SceneObject& list = _list->owner();
  // `open` and `fillList` rely on finding both.
  check.require(list.componentInChildren<ScrollView>() && list.componentInChildren<DropdownItem>(Inactive::Include),
                "_list must hold a ScrollView and a DropdownItem");
}

}  // namespace brisk
