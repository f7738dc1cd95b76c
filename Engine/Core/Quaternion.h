#pragma once

#include "Engine/Core/Vector3.h"

namespace brisk {

/// A rotation. Angles are degrees; a positive yaw turns +z toward +x.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {}; }
  /// Turns about z, then about x, then about y.
  static Quaternion euler(Vector3 degrees);
  static Quaternion euler(float x, float y, float z) { return euler({x, y, z}); }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  /// Points +z along `forward` with +y as near `up` as can be; no rotation for a zero `forward`.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  /// The shortest turn between two directions.
  static Quaternion fromToRotation(Vector3 from, Vector3 to);

  /// Each angle is at least 0 and below 360.
  Vector3 eulerAngles() const;
  constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;

  constexpr bool operator==(const Quaternion&) const = default;
  /// The rotation that applies `first`, then this one.
  constexpr Quaternion operator*(Quaternion first) const {
    return {
        w * first.x + x * first.w + y * first.z - z * first.y, w * first.y + y * first.w + z * first.x - x * first.z,
        w * first.z + z * first.w + x * first.y - y * first.x, w * first.w - x * first.x - y * first.y - z * first.z};
  }
  constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
  constexpr Vector3 operator*(Vector3 vector) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = cross(axis, vector) * 2;
    return vector + twice * w + cross(axis, twice);
  }
};

constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Degrees, 0..180.
float angle(Quaternion from, Quaternion to);

/// Blends go the short way round. The normalised lerp is cheaper; the spherical one turns at an even speed.
Quaternion nlerp(Quaternion from, Quaternion to, float t);
Quaternion nlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion slerp(Quaternion from, Quaternion to, float t);
Quaternion slerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion rotateTowards(Quaternion current, Quaternion target, float maxDegrees);

}  // namespace brisk

template <>
struct std::hash<brisk::Quaternion> {
  size_t operator()(brisk::Quaternion turn) const { return brisk::hashOf(turn.x, turn.y, turn.z, turn.w); }
};
