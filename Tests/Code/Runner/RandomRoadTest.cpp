/*
 * Builds a road from each of eight seeds and checks the length and direction of its segments,
 * ending with the closing straight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Code/Runner/RandomRoad.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"

namespace brisk::runner {
namespace {

// Every bend is measured from the start direction, so however many segments there are, none turns further away.
TEST(RandomRoadTest, BendsStayWithinTheAngleOfTheStartAndEndInALongStraight) {
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Random::seed(seed);
    const RoadPoints road = randomRoad(25, 1000, 35);
    const auto& points = road.roadPoints();
    // 25 segments need 26 points, and the first 24 segments are each 1000 / 25 = 40 long.
    ASSERT_EQ(points.count(), 26);
    EXPECT_EQ(points[0].position, Vector2::zero());
    for (int i = 1; i < 25; ++i) {
      const Vector2 step = points[i].position - points[i - 1].position;
      EXPECT_NEAR(step.magnitude(), 40, 1e-3);
      EXPECT_LE(std::abs(std::atan2(step.y, step.x)) * math::radToDeg, 35 + 1e-3) << "segment " << i;
    }
    // The closing segment is checked apart, being 5000 long and in line with the one before it.
    const Vector2 last = points[24].position - points[23].position;
    const Vector2 straight = points[25].position - points[24].position;
    EXPECT_NEAR(straight.magnitude(), 5000, 0.05);
    EXPECT_NEAR(dot(straight.normalized(), last.normalized()), 1, 1e-5);
  }
}

}  // namespace
}  // namespace brisk::runner
