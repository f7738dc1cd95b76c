#pragma once

#include <vector>

#include "Engine/Core/Vector3.h"

/// A list of more than 17 control points is cut down to its first 16, in place, with a line in the log.
namespace brisk::BezierCurve {

/// Throws `std::out_of_range` unless 0 <= i <= n <= 16.
float binomial(int n, int i);
float bernstein(int n, int i, float t);

/// `t` is held to 0..1. No points give the origin.
Vector2 point2(std::vector<Vector2>& controlPoints, float t);
Vector3 point3(std::vector<Vector3>& controlPoints, float t);

/// Samples from t = 0 until 1 is reached, so the last lies beyond the end unless `interval` divides 1. Throws
/// `std::invalid_argument` for an interval that would never get there.
std::vector<Vector2> pointList2(std::vector<Vector2>& controlPoints, float interval);
std::vector<Vector3> pointList3(std::vector<Vector3>& controlPoints, float interval);

}  // namespace brisk::BezierCurve
