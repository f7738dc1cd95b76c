/*
 * Gathers the children that take part in a layout, adds padding to their measured sizes and gives
 * derived groups the arithmetic for placing them. `calculateLayoutInput` has to run before
 * `applyLayout`, since it refills the list that both measuring and placing read. A derived group
 * thinks in starts from the left or top, and `placeChild` turns these into anchors and pivots.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/UI/Layout/LayoutItem.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {
namespace {

bool isIgnored(const SceneObject& object) {
  const auto* item = object.findComponent<LayoutItem>();
  return item && item->isIgnored();
}

}  // namespace

bool LayoutGroup::isArranged(const SceneObject& object) {
  const auto* group = object.parent() ? object.parent()->findComponent<LayoutGroup>() : nullptr;
  return group && group->isActiveAndEnabled() && !isIgnored(object);
}

void LayoutGroup::calculateLayoutInput(Axis axis) {
  _children.clear();
  for (const SceneObject* child : owner().children()) {
    auto* rect = child->active() ? child->findComponent<UiRect>() : nullptr;
    if (rect && !isIgnored(*child)) _children.push_back(rect);
  }

  const LayoutSizes needed = measureChildren(axis);
  const float padding = _padding.total()[indexOf(axis)];
  // The weight stays at -1, so a group passes none of its children's flexibility on to its parent.
  _wanted[indexOf(axis)] = {needed.min + padding, needed.preferred + padding};
}

float LayoutGroup::room(Axis axis) const { return _padding.inside(uiRect().rect()).size()[indexOf(axis)]; }

float LayoutGroup::alignedStart(Axis axis, float size) const {
  // Negative when the children overflow: 140 in a room of 100, centred without padding, starts at
  // -20 and sticks out equally at both ends.
  const float spare = room(axis) - size;
  const Vector2 alignment = _alignment.middle();
  return axis == Axis::Horizontal ? _padding.left + spare * alignment.x : _padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::placeChild(UiRect& child, Axis axis, float start, float size) const {
  const int i = indexOf(axis);
  UiAnchor anchor = child.anchor();
  Vector2 position = child.anchoredPosition();
  Vector2 delta = child.sizeDelta();
  const bool horizontal = axis == Axis::Horizontal;
  anchor.min[i] = anchor.max[i] = horizontal ? 0 : 1;
  // Heights grow upward from the top anchor, so a child 40 high that starts at 10, with its pivot
  // at 0.5, sits at -10 - 40 + 20 = -30.
  position[i] = (horizontal ? start : -start - size) + size * child.pivot()[i];
  delta[i] = size;
  child.setPlacement(anchor, position, delta);
}

void LayoutGroup::markForRebuild() { UiLayout::markForRebuild(uiRect()); }

}  // namespace brisk
