/*
 * A pair of floats with its arithmetic, passed and returned by value. What is simple is defined
 * inline here, mostly `constexpr`; the functions that are only declared work through `Vector3` in
 * the source file.
 */
#pragma once

#include "Engine/Core/Hash.h"
#include "Engine/Core/Math.h"

namespace brisk {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }

  // Only 0 selects x; any other axis gives y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  // Enough for comparing lengths, against a squared limit, without the cost of a root.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Zero when the vector is too short (1e-5) to have a direction.
  Vector2 normalized() const {
    // For example, (3, 4) has length 5 and gives (0.6, 0.8).
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
  }
  /// A quarter turn counter-clockwise.
  constexpr Vector2 perpendicular() const { return {-y, x}; }

  // Exact, component by component, with no tolerance for rounding.
  constexpr bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Does not check for a divisor of 0, so `normalized` tests the length before it divides.
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

// Zero for perpendicular vectors, negative when they are more than a quarter turn apart.
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` lies counter-clockwise of `a`.
constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// A comparison with NaN is false, so `b`'s component is taken if either one is NaN.
constexpr Vector2 componentMin(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vector2 componentMax(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
// A `t` outside 0..1 goes past the ends: from 0 to 10, 1.5 gives 15.
constexpr Vector2 lerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
constexpr Vector2 lerp(Vector2 from, Vector2 to, float t) { return lerpUnclamped(from, to, math::clamp01(t)); }
// `normal` must have length 1, or the result is scaled wrongly. Direction (1, -1) on normal (0, 1)
// has a dot product of -1, so (0, 2) is added, which gives (1, 1).
constexpr Vector2 reflect(Vector2 direction, Vector2 normal) {
  return direction + normal * (-2 * dot(normal, direction));
}
inline float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector2 clampMagnitude(Vector2 vector, float maxLength);
/// Degrees, 0..180; 0 when either has no direction.
float angle(Vector2 from, Vector2 to);
/// Degrees, positive counter-clockwise.
float signedAngle(Vector2 from, Vector2 to);

}  // namespace brisk

// Lets vectors be keys of unordered containers. Keys match by the exact `==`, so one position
// computed in two ways may count as two.
template <>
struct std::hash<brisk::Vector2> {
  size_t operator()(brisk::Vector2 vector) const { return brisk::hashOf(vector.x, vector.y); }
};
