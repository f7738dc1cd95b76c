#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "Code/Lib/Functional/Equality.h"
#include "Code/Lib/Functional/Hash.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Quaternion.h"

namespace brisk {

class SceneObject;

/// An angle in the plane, in degrees counter-clockwise from +x. It is never wrapped: 270 is not -90.
class Rotation {
 public:
  constexpr Rotation() = default;
  constexpr explicit Rotation(float degrees) : _degrees(degrees) {}
  /// In -180..180; 0 for a zero vector.
  explicit Rotation(Vector2 direction);
  /// The direction of the object's right axis.
  explicit Rotation(const SceneObject& object);

  constexpr float degrees() const { return _degrees; }
  constexpr bool isFacingLeft() const { return _degrees <= -90 || _degrees >= 90; }
  constexpr bool isFacingRight() const { return _degrees > -90 && _degrees < 90; }

  Quaternion toQuaternion() const;
  /// For something that is mirrored while it faces left.
  Quaternion toLocalQuaternion() const;
  Vector2 toFacingRightDirection() const;

  /// A step the short way round; `target` itself once it is within reach.
  Rotation moveTowards(Rotation target, float maxDelta) const;

  constexpr Rotation operator-() const { return Rotation(-_degrees); }
  friend constexpr Rotation operator+(Rotation a, Rotation b) { return Rotation(a._degrees + b._degrees); }
  friend constexpr Rotation operator-(Rotation a, Rotation b) { return Rotation(a._degrees - b._degrees); }
  friend constexpr Rotation operator*(Rotation a, float factor) { return Rotation(a._degrees * factor); }
  friend constexpr std::partial_ordering operator<=>(Rotation a, Rotation b) { return a._degrees <=> b._degrees; }
  friend constexpr bool operator==(Rotation a, Rotation b) { return sameValue(a._degrees, b._degrees); }
  std::uint32_t hashCode() const { return brisk::hashCode(_degrees); }

  std::string toString() const;

 private:
  /// In content: the degrees.
  void loadShorthand(const auto& content) { content.loadInto(_degrees); }

  float _degrees = 0;
  AUTHORED_FIELDS(_degrees);
};

}  // namespace brisk
