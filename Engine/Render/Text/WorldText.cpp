/*
 * Both bounds pass the text, style and box to one `TextBlock` through `block()` and measure it
 * there.
 */
#include "Engine/Render/Text/WorldText.h"

#include "Engine/Assets/Register.h"

namespace brisk {

// Leaves room for the whole text beyond each side of the box.
Rect WorldText::localBounds() const { return Rect::fromCenter({0, 0}, _box + block().fittedExtent() * 2); }

Rect WorldText::shownBounds() const { return Rect::fromCenter({0, 0}, block().fittedExtent()); }

void WorldText::drawFlat(DrawList& list, float /*pixelsPerUnit*/) { _block.draw(list, -_box / 2, shownColor()); }

const TextBlock& WorldText::block() const {
  _block.setText(_text);
  _block.setStyle(_style);
  _block.setBox(_box);
  return _block;
}

REGISTER_KIND(Component, WorldText);

}  // namespace brisk
