#pragma once

#include <cstdint>

#include "Engine/Core/Vector2Int.h"

// Boxes are given by centre and full size. All shapes are closed, so touching counts.

namespace brisk {

/// The floor of `value` as `math::floorToInt` gives it, saturated and 0 for NaN. Every filing and query takes four,
/// so within the range of an int a truncation and a correction stand in for the library's floor.
inline int floorToCell(float value) {
  constexpr float intLimit = 2147483648.f;
  if (!(value > -intLimit && value < intLimit)) return math::floorToInt(value);
  const int truncated = static_cast<int>(value);
  return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

/// The unit cells from `min` to `max`, both included.
struct CellRange {
  Vector2Int min;
  Vector2Int max;

  static Vector2Int cellOf(Vector2 point) { return {floorToCell(point.x), floorToCell(point.y)}; }

  /// An upper edge that lies on a cell border also counts the cell beyond.
  static CellRange around(Vector2 center, Vector2 reach) { return {cellOf(center - reach), cellOf(center + reach)}; }

  /// Column by column, until `visit` answers false.
  template <class Visit>
  void visitCells(Visit&& visit) const {
    for (std::int64_t x = min.x; x <= max.x; ++x) {
      for (std::int64_t y = min.y; y <= max.y; ++y) {
        if (!visit(Vector2Int(static_cast<int>(x), static_cast<int>(y)))) return;
      }
    }
  }

  bool operator==(const CellRange&) const = default;
};

/// The cells that a segment crosses, from its start on. A very long one is cut off.
class SegmentWalk {
 public:
  static constexpr int mostCells = 9999;

  SegmentWalk(Vector2 start, Vector2 end);

  /// Moves on to the next cell; false when there is none. Call it before reading the first.
  bool next();
  Vector2Int cell() const { return _cell; }
  /// The part of the segment that lies in the cell.
  Vector2 pieceStart() const { return _pieceStart; }
  Vector2 pieceEnd() const { return _pieceEnd; }

 private:
  Vector2 _start;
  Vector2 _end;
  Vector2Int _cell;
  Vector2Int _endCell;
  Vector2Int _direction;
  Vector2Int _nextStep;
  Vector2 _pieceStart;
  Vector2 _pieceEnd;
  int _cellsLeft;
};

inline bool aabbIntersects(Vector2 boxCenter, Vector2 boxSize, Vector2 aabbCenter, Vector2 aabbSize) {
  const Vector2 gapAbove = (aabbCenter - aabbSize / 2) - (boxCenter + boxSize / 2);
  const Vector2 gapBelow = (boxCenter - boxSize / 2) - (aabbCenter + aabbSize / 2);
  // One comparison in place of four, whose outcomes no processor could foresee.
  const auto larger = [](float a, float b) { return a > b ? a : b; };
  return larger(larger(gapAbove.x, gapAbove.y), larger(gapBelow.x, gapBelow.y)) <= 0;
}

bool aabbIntersectsWithCircle(Vector2 boxCenter, Vector2 boxSize, Vector2 circleCenter, float radius);
bool aabbIntersectsWithLineSegment(Vector2 boxCenter, Vector2 boxSize, Vector2 lineStart, Vector2 lineEnd);

}  // namespace brisk
