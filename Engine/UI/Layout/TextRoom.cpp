#include "Engine/UI/Layout/TextRoom.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, TextRoom);

LayoutSizes TextRoom::layoutSizes(Axis axis) {
  if (axis != Axis::Horizontal || !_label->isActiveAndEnabled() || _label->style().size <= 0) return {};
  const TextStyle& style = _label->style();
  const float smallest = std::min(style.minSize > 0 ? style.minSize : style.size, style.size);
  // Rounded up, as a label's own wish is, so that rounding never shrinks the text below its smallest size.
  return {.min = std::ceil(_label->preferredSize().x * smallest / style.size + _margin)};
}

void TextRoom::onEnabled() { UiLayout::markForRebuild(uiRect()); }

}  // namespace brisk
