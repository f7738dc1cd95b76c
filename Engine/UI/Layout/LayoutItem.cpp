/*
 * Answers with the authored numbers for the asked axis, and marks its rectangle when switched on
 * or off, as both change the answer.
 */
#include "Engine/UI/Layout/LayoutItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {

REGISTER_KIND(Component, LayoutItem);

LayoutSizes LayoutItem::layoutSizes(Axis axis) {
  const int i = indexOf(axis);
  return {_min[i], _preferred[i], _flexible[i]};
}

void LayoutItem::onEnabled() { UiLayout::markForRebuild(uiRect()); }

void LayoutItem::onDisabled() { UiLayout::markForRebuild(uiRect()); }

}  // namespace brisk
