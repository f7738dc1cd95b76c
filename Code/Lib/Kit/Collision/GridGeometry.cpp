/*
 * Follows a segment through the unit cells it crosses, and tests boxes against circles and
 * segments. The walk fixes its end cell and direction once; each next() then steps over the border
 * chosen by the call before and works out the part of the segment in the new cell. The box tests
 * keep no state.
 */
#include "Code/Lib/Kit/Collision/GridGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace brisk {
namespace {

constexpr float never = std::numeric_limits<float>::max();

int directionOf(int from, int to) { return static_cast<int>(to > from) - static_cast<int>(to < from); }

int cellsToVisit(Vector2Int from, Vector2Int to) {
  // Each step crosses one border, so the count is the steps on both axes plus the start cell: (0,
  // 0) to (2, 1) takes 4. The sums are 64-bit because the distance between two int cells can
  // overflow an int.
  const std::int64_t steps = std::abs(std::int64_t{to.x} - from.x) + std::abs(std::int64_t{to.y} - from.y);
  return static_cast<int>(std::min<std::int64_t>(steps + 1, SegmentWalk::mostCells));
}

/// On one axis: the share of the segment after which it leaves `cell`.
float borderCrossing(int cell, int direction, float start, float end) {
  if (direction == 0) return never;
  const float border = static_cast<float>(cell) + (direction > 0 ? 1.f : 0.f);
  return (border - start) / (end - start);
}

/// On one axis: the shares of the segment at which it enters and leaves `low`..`high`.
std::pair<float, float> slabCrossings(float low, float high, float start, float end) {
  // A segment that does not move on this axis gets a huge factor instead of a division by zero. A
  // start within the slab then spans far more than 0..1, while one outside has both crossings far
  // off on the same side.
  const float inverse = math::approximately(end - start, 0) ? never : 1 / (end - start);
  return std::minmax({(low - start) * inverse, (high - start) * inverse});
}

}  // namespace

SegmentWalk::SegmentWalk(Vector2 start, Vector2 end)
    : _start(start),
      _end(end),
      _cell(CellRange::cellOf(start)),
      _endCell(CellRange::cellOf(end)),
      _direction(directionOf(_cell.x, _endCell.x), directionOf(_cell.y, _endCell.y)),
      _pieceEnd(start),
      _cellsLeft(cellsToVisit(_cell, _endCell)) {}

bool SegmentWalk::next() {
  if (_cellsLeft == 0) return false;
  --_cellsLeft;
  // The step is still zero on the first call, which therefore yields the start cell.
  _cell += _nextStep;
  _pieceStart = _pieceEnd;
  if (_cell == _endCell) {
    _pieceEnd = _end;
    return true;
  }

  // An axis that has arrived crosses no more borders, not even one on which the segment ends.
  const float tX = borderCrossing(_cell.x, _cell.x == _endCell.x ? 0 : _direction.x, _start.x, _end.x);
  const float tY = borderCrossing(_cell.y, _cell.y == _endCell.y ? 0 : _direction.y, _start.y, _end.y);
  // The nearer border ends the piece. From (0.5, 0.5) to (2.5, 1.5), tX is 0.25 and tY is 0.5, so
  // the piece ends at (1, 0.75) and the walk steps in x. On a tie it steps in y first, and the
  // cell between gets a piece of no length.
  _pieceEnd = _start + (_end - _start) * (tX < tY ? tX : tY);
  _nextStep = tX < tY ? Vector2Int(_direction.x, 0) : Vector2Int(0, _direction.y);
  return true;
}

bool aabbIntersectsWithCircle(Vector2 boxCenter, Vector2 boxSize, Vector2 circleCenter, float radius) {
  if (!aabbIntersects(boxCenter, boxSize, circleCenter, Vector2(radius, radius) * 2)) return false;
  const Vector2 low = boxCenter - boxSize / 2;
  const Vector2 high = boxCenter + boxSize / 2;
  // The square around the circle can touch where the circle does not: for a box from (0, 0) to (1,
  // 1), a circle of radius 1 at (1.8, 1.8) is about 1.13 from the nearest corner.
  const Vector2 nearest(math::clamp(circleCenter.x, low.x, high.x), math::clamp(circleCenter.y, low.y, high.y));
  return (circleCenter - nearest).sqrMagnitude() <= radius * radius;
}

bool aabbIntersectsWithLineSegment(Vector2 boxCenter, Vector2 boxSize, Vector2 lineStart, Vector2 lineEnd) {
  if (aabbIntersects(boxCenter, boxSize, lineStart, {}) || aabbIntersects(boxCenter, boxSize, lineEnd, {})) return true;
  const Vector2 low = boxCenter - boxSize / 2;
  const Vector2 high = boxCenter + boxSize / 2;
  const auto [nearX, farX] = slabCrossings(low.x, high.x, lineStart.x, lineEnd.x);
  const auto [nearY, farY] = slabCrossings(low.y, high.y, lineStart.y, lineEnd.y);
  const float enter = std::max(nearX, nearY);
  const float exit = std::min(farX, farY);
  // The line is inside the box only while it is inside both slabs, and that stretch must overlap
  // the segment's own 0..1.
  return enter <= exit && exit >= 0 && enter <= 1;
}

}  // namespace brisk
