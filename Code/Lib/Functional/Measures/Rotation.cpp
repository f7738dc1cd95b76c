/*
 * Converts between plane angles, directions and quaternions about the z axis, and turns one angle
 * toward another by limited steps.
 */
#include "Code/Lib/Functional/Measures/Rotation.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

Rotation::Rotation(Vector2 direction) : _degrees(signedAngle(Vector2::right(), direction)) {}

Rotation::Rotation(const SceneObject& object) : Rotation(object.right().xy()) {}

Quaternion Rotation::toQuaternion() const { return Quaternion::euler(0, 0, _degrees); }

Quaternion Rotation::toLocalQuaternion() const {
  // Mirroring turns 170 into 10, a slight tilt.
  return (isFacingLeft() ? Rotation(180 - _degrees) : *this).toQuaternion();
}

Vector2 Rotation::toFacingRightDirection() const { return (toQuaternion() * Vector3::right()).xy(); }

Rotation Rotation::moveTowards(Rotation target, float maxDelta) const {
  const float turn = math::deltaAngle(_degrees, target._degrees);
  if (-maxDelta < turn && turn < maxDelta) return target;
  // Aims at the unwrapped angle: from 350 toward 10 by 5, the goal is 370 and the result 355, not
  // 345.
  return Rotation(math::moveTowards(_degrees, _degrees + turn, maxDelta));
}

std::string Rotation::toString() const { return format("{0}°", _degrees); }

}  // namespace brisk
