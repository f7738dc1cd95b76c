/*
 * Turns a child's number into a column and a row, with measuring and placing sharing one column
 * count, either fixed or taken from the current width.
 */
#include "Engine/UI/Layout/GridLayout.h"

#include <algorithm>

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, GridLayout);

void GridLayout::setCellSize(Vector2 size) {
  if (_cellSize == size) return;
  _cellSize = size;
  markForRebuild();
}

void GridLayout::applyLayout(Axis axis) {
  const int i = indexOf(axis);
  const int columns = columnCount();
  const float first = alignedStart(axis, extentOf(cellCount(axis), axis));
  int number = 0;
  for (UiRect* child : children()) {
    const int cell = axis == Axis::Horizontal ? number % columns : number / columns;
    placeChild(*child, axis, first + static_cast<float>(cell) * (_cellSize[i] + _spacing[i]), _cellSize[i]);
    ++number;
  }
}

LayoutSizes GridLayout::measureChildren(Axis axis) {
  const float extent = extentOf(cellCount(axis), axis);
  const bool canReflow = axis == Axis::Horizontal && _columns <= 0;
  // Columns that may wrap can shrink to a single one, so the least is one cell's width. A fixed
  // count needs its full extent.
  return {canReflow ? std::min(extent, _cellSize.x) : extent, extent};
}

int GridLayout::columnCount() const {
  if (_columns > 0) return _columns;
  constexpr float roundingSlack = 0.01f;
  // The last cell has no spacing after it, so one is added to the room: (320 + 10) / (100 + 10)
  // gives 3 columns. The slack keeps a rounding loss from making that 2.
  const float fitting = (room(Axis::Horizontal) + _spacing.x + roundingSlack) / (_cellSize.x + _spacing.x);
  return std::max(1, math::floorToInt(fitting));
}

int GridLayout::cellCount(Axis axis) const {
  const int count = static_cast<int>(children().size());
  if (count == 0) return 0;
  // Rows round up: 7 children in 3 columns make 6 / 3 + 1 = 3.
  return axis == Axis::Horizontal ? std::min(count, columnCount()) : (count - 1) / columnCount() + 1;
}

float GridLayout::extentOf(int cells, Axis axis) const {
  const int i = indexOf(axis);
  return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize[i] + _spacing[i]) - _spacing[i];
}

}  // namespace brisk
