#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace brisk {

/// Puts its children into equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout() : LayoutGroup({0.5f, 1}) {}

  Vector2 cellSize() const { return _cellSize; }
  void setCellSize(Vector2 size);

  void applyLayout(Axis axis) override;

 private:
  LayoutSizes measureChildren(Axis axis) override;
  int columnCount() const;
  int cellCount(Axis axis) const;
  float extentOf(int cells, Axis axis) const;

  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  /// 0 for as many as fit.
  int _columns = 0;
  AUTHORED_FIELDS_AFTER(LayoutGroup, nonZero(_cellSize), _spacing, _columns);
};

}  // namespace brisk
