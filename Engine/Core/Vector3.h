/*
 * A float vector held by value, with its arithmetic in constexpr operators and small free
 * functions that build on each other. Division checks nothing, so normalized and the functions
 * that divide guard against short vectors themselves. Equality is exact, which suits a test
 * against zero() but seldom one between two computed results. The hash lets vectors key an
 * unordered container.
 */
#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk {

/// Left-handed: +x right, +y up, +z forward.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Explicit, so that a Vector2 never turns into a vector with a z of 0 unnoticed. The way back,
  // xy(), drops z.
  constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

  static constexpr Vector3 zero() { return {}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  // 0, 1 and 2 give x, y and z. There is no range check, and any other index also lands on z.
  constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr Vector2 xy() const { return {x, y}; }
  /// The place on the ground plane.
  constexpr Vector2 xz() const { return {x, z}; }

  // Takes no root, so it is the cheaper one for comparing lengths, provided that the limit is
  // squared too.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Zero when the vector is too short (1e-5) to have a direction.
  Vector3 normalized() const {
    const float length = magnitude();
    // Dividing by a tiny length would blow rounding noise up into a direction. The result is
    // exactly zero() in that case, so callers can test for it with ==, as rotateTowards does.
    return length > 1e-5f ? *this / length : zero();
  }

  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
};

// For unit vectors this is the cosine of the angle between them: 1 along each other, 0 at a right
// angle, -1 when opposite.
constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// At right angles to both, and zero when they are parallel. The order matters: cross(right, up) is
// forward, cross(up, right) is back.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Each axis is chosen on its own, so the result may equal neither input. For (1, 5, 2) and (3, 4,
// 0) the minimum is (1, 4, 0) and the maximum (3, 5, 2), the corners of the box around both.
constexpr Vector3 componentMin(Vector3 a, Vector3 b) {
  return Vector3(componentMin(a.xy(), b.xy()), a.z < b.z ? a.z : b.z);
}
constexpr Vector3 componentMax(Vector3 a, Vector3 b) {
  return Vector3(componentMax(a.xy(), b.xy()), a.z > b.z ? a.z : b.z);
}
// A t outside 0..1 runs on past the ends: between x of 0 and x of 10, a t of 1.5 gives 15.
constexpr Vector3 lerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
constexpr Vector3 lerp(Vector3 from, Vector3 to, float t) { return lerpUnclamped(from, to, math::clamp01(t)); }
// Takes the part along the normal away twice, so the normal must be a unit vector. (1, -1, 0)
// against (0, 1, 0) has a dot product of -1, gains (0, 2, 0) and becomes (1, 1, 0).
constexpr Vector3 reflect(Vector3 direction, Vector3 normal) {
  return direction + normal * (-2 * dot(normal, direction));
}
inline float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// Never overshoots the target; a negative `maxDistance` moves away from it.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Turns by at most `maxRadians` and changes the length by at most `maxMagnitudeDelta`.
Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta = 0);
Vector3 clampMagnitude(Vector3 vector, float maxLength);
// `onto` need not be a unit vector; when it is zero, so is the result.
Vector3 project(Vector3 vector, Vector3 onto);
// What is left once the part along the normal is gone; a zero normal leaves the vector as it is.
Vector3 projectOnPlane(Vector3 vector, Vector3 planeNormal);
/// Some unit vector at a right angle to the unit vector `direction`; up, when that is one.
Vector3 anyPerpendicular(Vector3 direction);
/// Degrees, 0..180; 0 when either has no direction.
float angle(Vector3 from, Vector3 to);
/// Degrees, with the sign of the turn about `axis`.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis);

}  // namespace brisk

template <>
struct std::hash<brisk::Vector3> {
  size_t operator()(brisk::Vector3 vector) const { return brisk::hashOf(vector.x, vector.y, vector.z); }
};
