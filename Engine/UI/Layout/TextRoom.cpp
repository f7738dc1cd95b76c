#include "Engine/UI/Layout/TextRoom.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, TextRoom);

LayoutSizes TextRoom::layoutSizes(Axis axis) {
  if (axis != Axis::Horizontal || !_label->isActiveAndEnabled() || _label->style().size <= 0) return {};
  // Rounded up, as a label's own wish is, so that rounding never shrinks the text below its smallest size.
  return {.min = std::ceil(_label->preferredSize().x * _label->smallestSize() / _label->style().size + _margin)};
}

void TextRoom::onEnabled() { UiLayout::markForRebuild(uiRect()); }

}  // namespace brisk
