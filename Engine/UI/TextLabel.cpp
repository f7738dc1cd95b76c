/*
 * Keeps a text block in step with the label's text and style, and marks layouts for rebuilding
 * when the text's needs change. The block's box and size limit are set only when it is asked for,
 * since the rect and the group's other labels can change without a call to this label.
 */
#include "Engine/UI/TextLabel.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/TextRoom.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/TextSizeGroup.h"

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
  block().draw(list, uiRect().rect().min(), color);
}

const TextBlock& TextLabel::block() {
  _block.setBox(uiRect().rect().size());
  _block.setSizeLimit(_group ? _group->sharedSize(*this) : 0);
  return _block;
}

// Leaves the group out, because the group calls this on its labels to find the size they share.
float TextLabel::sizeInItsBox() {
  _block.setBox(uiRect().rect().size());
  return _block.sizeInBox();
}

LayoutSizes TextLabel::layoutSizes(Axis axis) {
  // The height is measured at the rect's present width, so the horizontal pass must have set that
  // first.
  const float wanted = axis == Axis::Horizontal ? preferredSize().x : _block.preferredHeight(uiRect().size().x);
  // Rounded up, so that the text never misses its own box by a rounding error.
  return {.min = 0, .preferred = std::ceil(wanted)};
}

void TextLabel::onAttached() {
  Graphic::onAttached();
  refreshBlock();
}

void TextLabel::onEnabled() {
  findGroupAndRoom();
  UiLayout::markForRebuild(uiRect());
}

void TextLabel::onParentChanged() { findGroupAndRoom(); }

void TextLabel::findGroupAndRoom() {
  _group = owner().componentInParents<TextSizeGroup>();
  _room = owner().componentInParents<TextRoom>();
}

void TextLabel::onDisabled() { UiLayout::markForRebuild(uiRect()); }

void TextLabel::refreshBlock() {
  _block.setText(_text);
  _block.setStyle(_style);
  _block.setLegibleSize(legibleSize);
  // While inactive only the block is updated; `onEnabled` marks the label's layout later.
  if (!isActiveAndEnabled()) return;
  UiLayout::markForRebuild(uiRect());
  if (_room) UiLayout::markForRebuild(_room->uiRect());
}

}  // namespace brisk
