#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace brisk {

/// How a row or a column sizes its children on one axis.
enum class ChildSize {
  /// Each keeps its size, unless it has a `LayoutItem` or a `SizeFitter`.
  Own,
  /// Each gets what it asks for: a label the size of its text, a layout that of its children.
  Preferred,
  /// They share the line's length equally, or take its whole breadth.
  Fill,
};

/// Lines its children up along one axis.
class LineLayout : public LayoutGroup {
 public:
  void applyLayout(Axis axis) override;

 protected:
  LineLayout(Axis direction, Vector2 alignment) : LayoutGroup(alignment), _direction(direction) {}

 private:
  LayoutSizes measureChildren(Axis axis) override;
  LayoutSizes sizesOf(UiRect& child, Axis axis) const;
  void lineUp();
  void alignAcross(Axis axis);

  float _spacing = 0;
  ChildSize _childWidth = ChildSize::Own;
  ChildSize _childHeight = ChildSize::Own;
  AUTHORED_FIELDS_AFTER(LayoutGroup, _spacing, _childWidth, _childHeight);

  Axis _direction;
};

/// From left to right; centred unless told otherwise.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(Axis::Horizontal, {0.5f, 0.5f}) {}
};

/// From top to bottom; at the top unless told otherwise.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Axis::Vertical, {0.5f, 1}) {}
};

}  // namespace brisk
