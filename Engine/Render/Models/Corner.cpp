/*
 * Describes a corner by the angle of its first normal and the signed turn to the second; the other
 * normals are interpolated between the two.
 */
#include "Engine/Render/Models/Corner.h"

#include <algorithm>
#include <cmath>

namespace brisk::primitives {

Vector2 onCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

float turnBetween(Vector2 from, Vector2 to) { return from.x * to.y - from.y * to.x; }

// Outward is a quarter turn clockwise from the edge: an edge toward +x has its normal toward -y.
Corner::Corner(Vector2 before, Vector2 at, Vector2 after)
    : _firstNormalAngle(std::atan2(at.y - before.y, at.x - before.x) - quarterTurn),
      _angle(std::atan2(turnBetween(at - before, after - at), dot(at - before, after - at))) {}

bool Corner::isGentle() const { return std::abs(_angle) < quarterTurn * 0.35f; }

Vector2 Corner::normalAt(float fraction) const { return onCircle(_firstNormalAngle + _angle * fraction); }

std::vector<Vector2> Corner::fan(int stepsPerQuarterTurn) const {
  // At least one step, so that both edges' normals are there: a 90° corner with 2 steps gives 0°,
  // 45° and 90°.
  const float steps =
      std::max(1.0f, std::round(std::abs(_angle) / quarterTurn * static_cast<float>(stepsPerQuarterTurn)));
  std::vector<Vector2> normals;
  for (int step = 0; step <= static_cast<int>(steps); ++step)
    normals.push_back(normalAt(static_cast<float>(step) / steps));
  return normals;
}

Vector2 Corner::mitre() const {
  // Keeps a spike from running off to infinity as the turn nears 180°; a 90° corner moves by 1.41.
  constexpr float longest = 20;
  return normalAt(0.5f) / std::max(std::cos(_angle / 2), 1 / longest);
}

}  // namespace brisk::primitives
