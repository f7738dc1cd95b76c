/*
 * Moves, turns, clamps and projects vectors and measures the angles between them, on plain values
 * and without shared state. The functions lean on one another: rotateTowards falls back on
 * moveTowards and anyPerpendicular, and the perpendicular and plane functions rest on project.
 * Input of zero length gets a defined result in place of a division by zero.
 */
#include "Engine/Core/Vector3.h"

#include "Engine/Core/Quaternion.h"

namespace brisk {

Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const Vector3 offset = target - current;
  const float length = offset.magnitude();
  // Within reach the target itself is returned, so repeated steps end exactly on it. The test for
  // 0 matters when maxDistance is negative, as the division would otherwise be zero by zero.
  return length == 0 || length <= maxDistance ? target : current + offset / length * maxDistance;
}

Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
  const Vector3 from = current.normalized();
  const Vector3 to = target.normalized();
  // Without a direction there is nothing to turn, so the vector moves in a straight line instead.
  if (from == Vector3::zero() || to == Vector3::zero()) return moveTowards(current, target, maxMagnitudeDelta);

  const float length = math::moveTowards(current.magnitude(), target.magnitude(), maxMagnitudeDelta);
  const float maxDegrees = maxRadians * math::radToDeg;
  if (angle(from, to) <= maxDegrees) return to * length;
  const Vector3 axis = cross(from, to).normalized();
  // Opposite directions have a zero cross product and so no axis of their own; any perpendicular
  // one serves for a half turn.
  return Quaternion::angleAxis(maxDegrees, axis == Vector3::zero() ? anyPerpendicular(from) : axis) * from * length;
}

Vector3 clampMagnitude(Vector3 vector, float maxLength) {
  // Comparing squares leaves the root to vectors that are too long: (3, 4, 0) clamped to 2 becomes
  // (1.2, 1.6, 0).
  return vector.sqrMagnitude() > maxLength * maxLength ? vector / vector.magnitude() * maxLength : vector;
}

Vector3 project(Vector3 vector, Vector3 onto) {
  const float sqrLength = onto.sqrMagnitude();
  // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is (2, 0,
  // 0) * 6 / 4 = (3, 0, 0).
  return sqrLength == 0 ? Vector3::zero() : onto * dot(vector, onto) / sqrLength;
}

Vector3 projectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - project(vector, planeNormal); }

Vector3 anyPerpendicular(Vector3 direction) {
  // For a nearly vertical direction hardly anything of up would be left after the projection, so
  // right takes its place from 0.99 on.
  return projectOnPlane(std::abs(direction.y) < 0.99f ? Vector3::up() : Vector3::right(), direction).normalized();
}

float angle(Vector3 from, Vector3 to) {
  const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient for parallel vectors just past 1, where acos yields NaN; hence
  // the clamp.
  return std::acos(math::clamp(dot(from, to) / lengths, -1.f, 1.f)) * math::radToDeg;
}

float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // From forward to right the cross product is (0, 1, 0), so about up the angle is +90, and about
  // down it is -90.
  return angle(from, to) * math::sign(dot(axis, cross(from, to)));
}

}  // namespace brisk
