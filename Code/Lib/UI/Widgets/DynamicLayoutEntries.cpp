/*
 * A spacer's visual is a bare scene object that has a rectangle and draws nothing; the spacer
 * keeps its handle from InstantiateVisual until DestroyVisual.
 */
#include "Code/Lib/UI/Widgets/DynamicLayoutEntries.h"

namespace brisk {

DynamicLayout::EntryPtr DynamicLayout::Spacer::A(Vector2 rectSize, Vector2 anchorMin, Vector2 anchorMax) {
  return std::make_shared<Spacer>(rectSize, anchorMin, anchorMax);
}

Handle<UiRect> DynamicLayout::Spacer::InstantiateVisual(Handle<UiRect> parent, const ITracker& /*tracker*/) {
  _visual = SceneObject::create("Spacer", parent->sceneObject());
  UiRect& rect = UiRect::of(*_visual);
  rect.setPlacement(_anchor, Vector2::zero(), _size);
  return &rect;
}

void DynamicLayout::Spacer::DestroyVisual(Handle<UiRect> /*rt*/) {
  if (const Handle<SceneObject> visual = std::exchange(_visual, {})) visual->destroy();
}

bool DynamicLayout::Spacer::Equals(const IEntry& other) const {
  const auto* spacer = dynamic_cast<const Spacer*>(&other);
  // Equal sizes alone do not merge two spacers in a list: hash() still goes by object, and
  // SameEntry needs both to agree.
  return spacer && sameValue(spacer->_size, _size);
}

}  // namespace brisk
