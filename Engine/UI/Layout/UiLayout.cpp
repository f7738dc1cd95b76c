/*
 * Gathers the roots of changed layouts in `marked` and sizes them again in the frame's layout
 * phase. Marking climbs through parents with an enabled group, so one rebuild covers a whole nest
 * of groups. A rebuild measures from the children up, then arranges from the root down, and
 * finishes the horizontal axis before the vertical, because a height such as that of wrapped text
 * depends on the width already given.
 */
#include "Engine/UI/Layout/UiLayout.h"

#include <algorithm>

#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout/LayoutGroup.h"

namespace brisk {
namespace {

/// A rebuild may resize a rectangle that holds another layout. Deeper nests than this, and layouts that keep
/// disturbing each other, go on in the next frame.
constexpr int maxRounds = 16;

std::vector<Handle<SceneObject>> marked;
Handle<SceneObject> rebuilding;

const LoadTimeReset reset{"UiLayout", [] { marked.clear(); }, ResetOrder::Engine};
const FrameHook hook{FramePhase::Layout, "UiLayout", [] {
                       Canvas::fitAllToScreen();
                       UiLayout::rebuildMarked();
                     }};

template <class T>
T* findEnabled(const SceneObject& object) {
  for (Component* component : object.components()) {
    auto* found = component->isActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
    if (found) return found;
  }
  return nullptr;
}

template <class T, class Call>
void forEachEnabled(SceneObject& object, Call call) {
  object.send<Component>([&](Component& component) {
    auto* found = component.isActiveAndEnabled() ? dynamic_cast<T*>(&component) : nullptr;
    if (found) call(*found);
  });
}

void forEachActiveChild(SceneObject& object, Axis axis, void (*step)(SceneObject&, Axis)) {
  for (int i = 0; i < object.childCount(); ++i) {
    if (object.child(i)->active()) step(*object.child(i), axis);
  }
}

// Children come before their parent, so that a group's input can draw on theirs. Without an
// enabled group the walk stops here, as it does in `arrange`.
void measure(SceneObject& object, Axis axis) {
  if (findEnabled<LayoutGroup>(object)) forEachActiveChild(object, axis, measure);
  forEachEnabled<LayoutElement>(object, [axis](LayoutElement& element) { element.calculateLayoutInput(axis); });
}

void arrange(SceneObject& object, Axis axis) {
  auto* group = findEnabled<LayoutGroup>(object);
  // The group waits until the other controllers have run, since they may resize the rectangle in
  // which it places its children.
  forEachEnabled<LayoutController>(object, [axis, group](LayoutController& controller) {
    if (&controller != group) controller.applyLayout(axis);
  });
  if (!group) return;
  group->applyLayout(axis);
  forEachActiveChild(object, axis, arrange);
}

void rebuild(SceneObject& root) {
  const Handle<SceneObject> outer = std::exchange(rebuilding, &root);
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    measure(root, axis);
    arrange(root, axis);
  }
  rebuilding = outer;
}

/// One of the three sizes, as the elements of an object decide it.
struct Vote {
  float value = -1;
  int priority = std::numeric_limits<int>::min();

  // A negative offer is no answer. The higher priority wins, and the larger value among equals:
  // after 50 at priority 0, an offer of 30 at priority 1 replaces it, and then 40 at priority 1
  // replaces the 30.
  void add(float offered, int offeredPriority) {
    if (offered >= 0 && std::pair(offeredPriority, offered) > std::pair(priority, value)) {
      *this = {offered, offeredPriority};
    }
  }
};

}  // namespace

void UiLayout::markForRebuild(UiRect& rect) {
  Handle<SceneObject> root = rect.sceneObject();
  while (root->parent() && findEnabled<LayoutGroup>(*root->parent())) root = root->parent();
  // Resizing during a rebuild can mark the very root being rebuilt; queueing it again would repeat
  // the work each round.
  if (root == rebuilding || !findEnabled<LayoutController>(*root)) return;
  if (std::find(marked.begin(), marked.end(), root) == marked.end()) marked.push_back(root);
}

void UiLayout::rebuildMarked() {
  for (int round = 0; round < maxRounds && !marked.empty(); ++round) {
    // The list is emptied before the loop, so a root marked by one of these rebuilds lands in a
    // fresh list for the next round and does not disturb the iteration.
    for (const Handle<SceneObject> root : std::exchange(marked, {})) {
      if (root && root->isActiveInScene()) rebuild(*root);
    }
  }
}

LayoutSizes UiLayout::sizesOf(UiRect& rect, Axis axis) {
  Vote min;
  Vote preferred;
  Vote flexible;
  forEachEnabled<LayoutElement>(rect.owner(), [&](LayoutElement& element) {
    const LayoutSizes sizes = element.layoutSizes(axis);
    min.add(sizes.min, element.layoutPriority());
    preferred.add(sizes.preferred, element.layoutPriority());
    flexible.add(sizes.flexible, element.layoutPriority());
  });

  if (min.value < 0 && preferred.value < 0 && flexible.value <= 0) {
    const float present = rect.size()[indexOf(axis)];
    return {present, present, 0};
  }
  const float least = std::max(min.value, 0.f);
  // Preferred never falls below min: a min of 60 with a preferred of 40 gives 60 for both, and a
  // missing min counts as 0.
  return {least, std::max(least, preferred.value), std::max(flexible.value, 0.f)};
}

}  // namespace brisk
