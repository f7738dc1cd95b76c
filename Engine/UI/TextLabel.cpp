#include "Engine/UI/TextLabel.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {

REGISTER_KIND(Component, TextLabel);

void TextLabel::setText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  refreshBlock();
}

void TextLabel::setStyle(const TextStyle& style) {
  if (_style == style) return;
  _style = style;
  refreshBlock();
}

void TextLabel::paint(DrawList& list, Color color, float /*pixelsPerUnit*/) {
  const Rect box = uiRect().rect();
  _block.setBox(box.size());
  _block.draw(list, box.min(), color);
}

LayoutSizes TextLabel::layoutSizes(Axis axis) {
  const float wanted = axis == Axis::Horizontal ? preferredSize().x : _block.preferredHeight(uiRect().size().x);
  // Rounded up, so that the text never misses its own box by a rounding error.
  return {.min = 0, .preferred = std::ceil(wanted)};
}

void TextLabel::onAttached() {
  Graphic::onAttached();
  refreshBlock();
}

void TextLabel::onEnabled() { UiLayout::markForRebuild(uiRect()); }

void TextLabel::onDisabled() { UiLayout::markForRebuild(uiRect()); }

void TextLabel::refreshBlock() {
  _block.setText(_text);
  _block.setStyle(_style);
  if (isActiveAndEnabled()) UiLayout::markForRebuild(uiRect());
}

}  // namespace brisk
