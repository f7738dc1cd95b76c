/*
 * Builds a road from randomly turned segments of equal length and a straight end.
 */
#include "Code/Runner/RandomRoad.h"

#include "Engine/Core/Random.h"

namespace brisk::runner {

RoadPoints randomRoad(int pointCount, float length, float maxBendAngle) {
  constexpr float straightLength = 5000;
  const float segmentLength = length / static_cast<float>(pointCount);
  std::vector<Vector2> points{Vector2::zero()};
  for (int i = 1; i < pointCount; ++i) {
    // Drawn from +x, not from the previous heading, so bends don't add up.
    const float heading = Random::range(-maxBendAngle, maxBendAngle) * math::degToRad;
    points.push_back(points.back() + Vector2(std::cos(heading), std::sin(heading)) * segmentLength);
  }
  // Needs two points, hence a `pointCount` of at least 2.
  const Vector2 lastDirection = (points.back() - points.at(points.size() - 2)).normalized();
  points.push_back(points.back() + lastDirection * straightLength);
  return RoadPoints(std::move(points));
}

}  // namespace brisk::runner
