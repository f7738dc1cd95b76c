#pragma once

#include <vector>

#include "Engine/Core/Vector2.h"

namespace brisk::primitives {

/// In radians, like every angle of the primitives.
constexpr float quarterTurn = math::pi / 2;

Vector2 onCircle(float angle);
/// Positive when `to` points to the left of `from`.
float turnBetween(Vector2 from, Vector2 to);

/// Where two edges of a counter-clockwise outline meet. Normals point outward.
class Corner {
 public:
  Corner(Vector2 before, Vector2 at, Vector2 after);

  /// How far the outline turns here; negative at an inner corner.
  float angle() const { return _angle; }
  /// A gentle corner is part of a curve, and is shaded without a crease.
  bool isGentle() const;
  /// From the first edge's normal at 0 to the second's at 1.
  Vector2 normalAt(float fraction) const;
  /// Evenly spaced normals from the first edge's to the second's.
  std::vector<Vector2> fan(int stepsPerQuarterTurn) const;
  /// How the corner moves when both edges move outward by 1.
  Vector2 mitre() const;

 private:
  float _firstNormalAngle;
  float _angle;
};

}  // namespace brisk::primitives
