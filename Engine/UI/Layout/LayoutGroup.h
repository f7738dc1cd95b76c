#pragma once

#include <vector>

#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Arranges the rectangles of its object's active children, and asks for the room that they need.
class LayoutGroup : public UiComponent, public LayoutElement, public LayoutController {
 public:
  /// Whether a group on the parent places and sizes this object.
  static bool isArranged(const SceneObject& object);

  void calculateLayoutInput(Axis axis) final;
  LayoutSizes layoutSizes(Axis axis) final { return _wanted[indexOf(axis)]; }

  void onEnabled() override { markForRebuild(); }
  void onDisabled() override { markForRebuild(); }
  void onChildrenChanged() override { markForRebuild(); }

 protected:
  explicit LayoutGroup(Vector2 alignment) : _alignment(UiAnchor::at(alignment)) {}

  /// The room that the children need, without the padding.
  virtual LayoutSizes measureChildren(Axis axis) = 0;

  /// Valid during a rebuild.
  const std::vector<UiRect*>& children() const { return _children; }
  /// The size inside the padding.
  float room(Axis axis) const;
  /// Where something of this size starts when it is aligned in the room. Starts count from the left or the top.
  float alignedStart(Axis axis, float size) const;
  void placeChild(UiRect& child, Axis axis, float start, float size) const;
  void markForRebuild();

 private:
  Insets _padding;
  UiAnchor _alignment;
  AUTHORED_FIELDS(_padding, _alignment);

  std::vector<UiRect*> _children;
  std::array<LayoutSizes, 2> _wanted;
};

}  // namespace brisk
