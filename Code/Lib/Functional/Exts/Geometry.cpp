/*
 * Answers questions about 2D segments and rectangles, keeping no state. Both distance functions go
 * through closestPointOnLineSegment, so its answer for a segment of no length holds for them too.
 */
#include "Code/Lib/Functional/Exts/Geometry.h"

#include <algorithm>
#include <cmath>

namespace brisk {

namespace {

bool liesOnSegment(float fraction) { return fraction >= 0 && fraction <= 1; }

// The upper edge is tested first: in 0 to 10, a span of 4 starting at 8 moves to 6, and one of 12
// starting at 0 moves to -2.
float clampSpan(float start, float length, float min, float max) {
  return start + length > max ? max - length : std::max(start, min);
}

}  // namespace

Vector2 Exts::closestPointOnLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
  const Vector2 along = lineEnd - lineStart;
  const float squareLength = along.sqrMagnitude();
  // Without this, a segment of no length would divide by zero below.
  if (squareLength == 0) return lineStart;
  return lerp(lineStart, lineEnd, dot(point - lineStart, along) / squareLength);
}

float Exts::minDistancePointToLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
  return distance(point, closestPointOnLineSegment(point, lineStart, lineEnd));
}

Option<Vector2> Exts::getLineSegmentsIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start,
                                                  Vector2 line2End) {
  const Vector2 along1 = line1End - line1Start;
  const Vector2 along2 = line2End - line2Start;
  const float denominator = cross(along1, along2);
  // A segment of no length also has a cross product of 0, and so gives None.
  if (std::abs(denominator) < math::epsilon) return None;

  const Vector2 startOffset = line1Start - line2Start;
  // For (0,0)-(4,0) and (1,-1)-(1,1), the fractions are 2/8 and 4/8, so the crossing is (1,0).
  const float fraction1 = cross(along2, startOffset) / denominator;
  const float fraction2 = cross(along1, startOffset) / denominator;
  return Some::opt(liesOnSegment(fraction1) && liesOnSegment(fraction2), line1Start + along1 * fraction1);
}

float MathUtils::squareDistanceLineSegmentToPoint(Vector2 a, Vector2 b, Vector2 p) {
  return (p - Exts::closestPointOnLineSegment(p, a, b)).sqrMagnitude();
}

Rect Rect_::clampInto(Rect rect, Rect bounds) {
  return {clampSpan(rect.x, rect.width, bounds.xMin(), bounds.xMax()),
          clampSpan(rect.y, rect.height, bounds.yMin(), bounds.yMax()), rect.width, rect.height};
}

}  // namespace brisk
