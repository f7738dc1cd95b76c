/*
 * At the end of each frame, lifts active children that overlap until they are apart, as far as
 * _mostLift allows. Children are handled from the lowest up, each against the final boxes of those
 * before it, and then their sibling order is rewritten by height.
 */
#include "Code/Lib/UI/Widgets/KeepsChildrenApart.h"

#include <algorithm>
#include <vector>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Rect.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

Rect shifted(Rect box, Vector3 by) { return {box.x + by.x, box.y + by.y, box.width, box.height}; }

Rect merged(const Rect& a, const Rect& b) {
  return Rect::fromMinMax(componentMin(a.min(), b.min()), componentMax(a.max(), b.max()));
}

/// In its parent's space.
Rect footprintOf(const SceneObject& child, const UiRect& rect) {
  Rect box = rect.rect();
  // Only direct children widen the box; deeper descendants are not looked at.
  for (SceneObject* part : child.children()) {
    const Handle<UiRect> partRect = part->component<UiRect>();
    if (part->active() && partRect) box = merged(box, shifted(partRect->rect(), part->localPosition()));
  }
  return shifted(box, child.localPosition());
}

struct Placed {
  SceneObject* child;
  Rect box;
};

}  // namespace

REGISTER_KIND(Component, KeepsChildrenApart);

void KeepsChildrenApart::onLateFrame() {
  std::vector<Placed> waiting;
  for (SceneObject* child : owner().children()) {
    const Handle<UiRect> rect = child->component<UiRect>();
    if (child->active() && rect) waiting.push_back({child, footprintOf(*child, *rect)});
  }
  std::stable_sort(waiting.begin(), waiting.end(), [](const Placed& a, const Placed& b) { return a.box.y < b.box.y; });

  std::vector<Rect> placed;
  for (Placed& next : waiting) {
    float lift = 0;
    // Each lift clears one rectangle for good, so this ends after as many rounds as there are rectangles.
    for (bool covers = true; covers;) {
      covers = false;
      for (const Rect& below : placed) {
        const Rect box = shifted(next.box, {0, lift, 0});
        if (!box.overlaps(below)) continue;
        // With a yMax of 50 below, spacing 4 and this box at y 30, the lift grows by 24 and the
        // box starts at 54. Boxes that are closer than the spacing but do not overlap stay put.
        lift += below.yMax() + _spacing - box.y;
        covers = true;
      }
    }
    // A capped child may still overlap; its real box is recorded, so later children avoid where it
    // actually is.
    lift = std::min(lift, _mostLift);
    if (lift > 0) next.child->setLocalPosition(next.child->localPosition() + Vector3(0, lift, 0));
    placed.push_back(shifted(next.box, {0, lift, 0}));
  }
  int drawn = 0;
  // The highest child gets index 0 and the lowest the last one. The order is that of the heights
  // before lifting.
  for (auto highest = waiting.rbegin(); highest != waiting.rend(); ++highest) highest->child->setSiblingIndex(drawn++);
}

}  // namespace brisk
