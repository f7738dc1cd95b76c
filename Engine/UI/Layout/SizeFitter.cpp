/*
 * Writes its rectangle's size on the chosen axes from what the object asks of a layout.
 */
#include "Engine/UI/Layout/SizeFitter.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {

REGISTER_KIND(Component, SizeFitter);

void SizeFitter::applyLayout(Axis axis) {
  // Parents are applied before children, so writing here would undo the size that a group on the
  // parent has just set.
  if (!fits(axis) || LayoutGroup::isArranged(owner())) return;
  const LayoutSizes sizes = UiLayout::sizesOf(uiRect(), axis);
  const Handle<UiRect> parent = uiRect().parentRect();
  if (_fillParent && parent) {
    // A parent 300 wide and a least of 420 give 420.
    uiRect().setSizeAlong(axis, std::max(parent->size()[indexOf(axis)], sizes.min));
  } else {
    uiRect().setSizeAlong(axis, sizes.preferred);
  }
}

void SizeFitter::onEnabled() { UiLayout::markForRebuild(uiRect()); }

}  // namespace brisk
