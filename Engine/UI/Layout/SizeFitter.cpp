#include "Engine/UI/Layout/SizeFitter.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {

REGISTER_KIND(Component, SizeFitter);

void SizeFitter::applyLayout(Axis axis) {
  if (fits(axis) && !LayoutGroup::isArranged(owner())) {
    uiRect().setSizeAlong(axis, UiLayout::sizesOf(uiRect(), axis).preferred);
  }
}

void SizeFitter::onEnabled() { UiLayout::markForRebuild(uiRect()); }

}  // namespace brisk
