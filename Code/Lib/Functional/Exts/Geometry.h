#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector3.h"

namespace brisk {

/// The ground is the XZ plane: a ground point (x, z) is kept in a `Vector2`, and y is the height.
namespace Exts {

constexpr Vector2 xz(Vector3 v) { return v.xz(); }
constexpr Vector2 xy(Vector3 v) { return v.xy(); }
constexpr Vector3 vecTo(Vector3 from, Vector3 to) { return to - from; }

constexpr Vector3 withX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 withY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 withZ(Vector3 v, float z) { return {v.x, v.y, z}; }

/// Read back with `xy()`, the first two are the 2D vector with one component replaced. `withY` also lifts a ground
/// point.
constexpr Vector3 withX(Vector2 v, float x) { return {x, v.y, v.x}; }
constexpr Vector3 withY(Vector2 v, float y) { return {v.x, y, v.y}; }
constexpr Vector3 withZ(Vector2 v, float z) { return {v.x, v.y, z}; }

Vector2 closestPointOnLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd);
float minDistancePointToLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd);

/// Touching at an end counts as crossing. Parallel segments never cross, not even when they overlap.
Option<Vector2> getLineSegmentsIntersection(Vector2 line1Start, Vector2 line1End, Vector2 line2Start, Vector2 line2End);

}  // namespace Exts

namespace MathUtils {

float squareDistanceLineSegmentToPoint(Vector2 a, Vector2 b, Vector2 p);

}  // namespace MathUtils

namespace Rect_ {

constexpr Rect fromCenter(Vector2 center, Vector2 size) { return Rect::fromCenter(center, size); }
constexpr Rect offset(Rect rect, Vector2 by) { return {rect.position() + by, rect.size()}; }

/// Moves `rect` inside `bounds`. One that crosses the upper edge is aligned to it, even if it then overhangs the lower.
Rect clampInto(Rect rect, Rect bounds);

}  // namespace Rect_

}  // namespace brisk
