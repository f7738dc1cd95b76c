/*
 * Lines children up in one direction and aligns them one by one across it. `measureChildren` adds
 * sizes and gaps along the line, and takes the largest size across it. `lineUp` measures again
 * through the same `sizesOf` that it then places by, so the total matches what it hands out.
 */
#include "Engine/UI/Layout/LineLayout.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/LayoutItem.h"
#include "Engine/UI/Layout/SizeFitter.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {

REGISTER_KIND(Component, RowLayout);
REGISTER_KIND(Component, ColumnLayout);

namespace {

bool statesOwnWishes(const SceneObject& child, Axis axis) {
  const auto* fitter = child.findComponent<SizeFitter>();
  if (fitter && fitter->fits(axis)) return true;
  auto* item = child.findComponent<LayoutItem>();
  if (!item || !item->isActiveAndEnabled()) return false;
  const LayoutSizes sizes = item->layoutSizes(axis);
  // An item with three negative numbers on this axis states nothing, and the group's own rule
  // holds.
  return std::max({sizes.min, sizes.preferred, sizes.flexible}) >= 0;
}

}  // namespace

void LineLayout::applyLayout(Axis axis) {
  if (axis == _direction) {
    lineUp();
  } else {
    alignAcross(axis);
  }
}

LayoutSizes LineLayout::measureChildren(Axis axis) {
  LayoutSizes total{0, 0, 0};
  for (UiRect* child : children()) {
    const LayoutSizes sizes = sizesOf(*child, axis);
    if (axis == _direction) {
      const float gap = child == children().front() ? 0 : _spacing;
      total = {total.min + gap + sizes.min, total.preferred + gap + sizes.preferred, total.flexible + sizes.flexible};
    } else {
      total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred)};
    }
  }
  return total;
}

LayoutSizes LineLayout::sizesOf(UiRect& child, Axis axis) const {
  const ChildSize rule = axis == Axis::Horizontal ? _childWidth : _childHeight;
  if (rule == ChildSize::Preferred || statesOwnWishes(child.owner(), axis)) return UiLayout::sizesOf(child, axis);
  // Asks for nothing but a weight of 1, so three such children with gaps of 5 in a room of 310 get
  // 100 each.
  if (rule == ChildSize::Fill) return {0, 0, 1};
  const float own = child.size()[indexOf(axis)];
  return {own, own, 0};
}

void LineLayout::lineUp() {
  const LayoutSizes total = measureChildren(_direction);
  const float length = room(_direction);
  // How far the room reaches from least to preferred: 150 between 100 and 200 is 0.5, and the
  // children are sized halfway too. Gaps count in both totals, so they are not squeezed.
  const float towardPreferred = math::inverseLerp(total.min, total.preferred, length);
  const float spare = total.flexible > 0 ? std::max(length - total.preferred, 0.f) : 0;
  // A spare 100 over weights of 1 and 3 is 25 per weight, which adds 25 and 75.
  const float sparePerWeight = spare > 0 ? spare / total.flexible : 0;

  float start = alignedStart(_direction, math::lerp(total.min, total.preferred, towardPreferred) + spare);
  for (UiRect* child : children()) {
    const LayoutSizes sizes = sizesOf(*child, _direction);
    const float size = math::lerp(sizes.min, sizes.preferred, towardPreferred) + sizes.flexible * sparePerWeight;
    placeChild(*child, _direction, start, size);
    start += size + _spacing;
  }
}

void LineLayout::alignAcross(Axis axis) {
  const float breadth = room(axis);
  for (UiRect* child : children()) {
    const LayoutSizes sizes = sizesOf(*child, axis);
    // The least wins over the breadth: in a breadth of 100, a child that prefers 140 gets 100, or
    // 120 if that is its least.
    const float size = std::max(sizes.min, sizes.flexible > 0 ? breadth : std::min(breadth, sizes.preferred));
    placeChild(*child, axis, alignedStart(axis, size), size);
  }
}

}  // namespace brisk
