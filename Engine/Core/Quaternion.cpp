/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Several steps first make a quaternion that has the right proportions but not length 1, and
 * `normalized` then finishes it. Since q and -q are the same rotation, comparisons and blends use
 * the size of the dot product and flip the target where its sign is negative.
 */
#include "Engine/Core/Quaternion.h"

namespace brisk {
namespace {

// The result is in general not of length 1; callers normalise it.
Quaternion weightedSum(Quaternion a, float weightA, Quaternion b, float weightB) {
  return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
          a.w * weightA + b.w * weightB};
}

/// Builds on the largest of the four components, which keeps the others precise.
Quaternion fromAxes(Vector3 right, Vector3 up, Vector3 forward) {
  const float trace = right.x + up.y + forward.z;
  // Each branch gives the quaternion times four times its chosen component, so the caller must
  // normalise. Unrotated axes have trace 3 and give (0, 0, 0, 4), which becomes the identity.
  if (trace > 0) return {up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace};
  if (right.x >= up.y && right.x >= forward.z) {
    return {1 + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x, up.z - forward.y};
  }
  if (up.y > forward.z) return {right.y + up.x, 1 + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z};
  return {right.z + forward.x, up.z + forward.y, 1 + forward.z - right.x - up.y, right.y - up.x};
}

float toPositiveDegrees(float radians) {
  constexpr float roundingNoise = 1e-4f;
  const float degrees = radians * math::radToDeg;
  // -90 becomes 270, but a tiny negative from rounding becomes a tiny positive, not an angle that
  // would round to 360.
  return degrees < -roundingNoise ? degrees + 360 : std::abs(degrees);
}

}  // namespace

Quaternion Quaternion::euler(Vector3 degrees) {
  // A quaternion holds the sine and cosine of half the angle.
  const Vector3 half = degrees * (math::degToRad / 2);
  return Quaternion{0, std::sin(half.y), 0, std::cos(half.y)} * Quaternion{std::sin(half.x), 0, 0, std::cos(half.x)} *
         Quaternion{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  const Vector3 direction = axis.normalized();
  if (direction == Vector3::zero()) return {};
  const float half = degrees * (math::degToRad / 2);
  const Vector3 scaled = direction * std::sin(half);
  return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  if (forward == Vector3::zero()) return {};
  const Vector3 right = cross(up, forward).normalized();
  // `up` is zero or parallel to `forward` and fixes no roll, so the shortest turn from +z is
  // taken.
  if (right == Vector3::zero()) return fromToRotation(Vector3::forward(), forward);
  // The up axis is derived again, because the given one need not be perpendicular to `forward`.
  return fromAxes(right, cross(forward, right), forward).normalized();
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  from = from.normalized();
  to = to.normalized();
  const float cosine = dot(from, to);
  // For opposite directions the cross product and 1 + cosine both vanish, leaving no axis; a half
  // turn about any perpendicular one does.
  if (cosine < -0.999999f) return angleAxis(180, anyPerpendicular(from));
  const Vector3 axis = cross(from, to);
  // Sine to 1 + cosine is the ratio of sine to cosine of half the angle. At 90 degrees it is 1 to
  // 1, or 0.707 each once normalised.
  return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.normalized();
}

Vector3 Quaternion::eulerAngles() const {
  const Vector3 right = *this * Vector3::right();
  const Vector3 up = *this * Vector3::up();
  const Vector3 forward = *this * Vector3::forward();
  // The horizontal length of `forward` is the cosine of the pitch. It is also a factor of both
  // `right.y` and `up.y`, and cancels in the roll's `atan2`.
  const float level = forward.xz().magnitude();
  const float pitch = toPositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn: all of it is given to the yaw.
  if (level < 1e-4f) return {pitch, toPositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, toPositiveDegrees(std::atan2(forward.x, forward.z)), toPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(dot(*this, *this));
  return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : identity();
}

float angle(Quaternion from, Quaternion to) {
  const Quaternion turn = from.inverse() * to;
  // The absolute w picks the shorter way, at most 180 degrees. `atan2` stays precise for small
  // angles, where an arc cosine would not.
  return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.magnitude(), std::abs(turn.w)) * math::radToDeg;
}

Quaternion nlerp(Quaternion from, Quaternion to, float t) { return nlerpUnclamped(from, to, math::clamp01(t)); }

Quaternion nlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return weightedSum(from, 1 - t, to, t * math::sign(dot(from, to))).normalized();
}

Quaternion slerp(Quaternion from, Quaternion to, float t) { return slerpUnclamped(from, to, math::clamp01(t)); }

Quaternion slerpUnclamped(Quaternion from, Quaternion to, float t) {
  const float cosine = dot(from, to);
  // Both sine weights shrink to nothing as the arc closes. This also keeps a cosine that rounding
  // pushed above 1 away from `acos`.
  if (std::abs(cosine) > 0.9995f) return nlerpUnclamped(from, to, t);
  const float arc = std::acos(std::abs(cosine));
  // The usual division by the sine of the arc is left out, as normalising removes any common
  // factor.
  return weightedSum(from, std::sin((1 - t) * arc), to, std::sin(t * arc) * math::sign(cosine)).normalized();
}

Quaternion rotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
  const float remaining = angle(current, target);
  // With 90 degrees left and a limit of 30, t is 1/3. The test for 0 prevents a division by zero
  // when the limit is negative.
  return remaining == 0 || remaining <= maxDegrees ? target : slerpUnclamped(current, target, maxDegrees / remaining);
}

}  // namespace brisk
