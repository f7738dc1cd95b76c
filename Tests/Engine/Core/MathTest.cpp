/*
 * Checks the math types against values worked out by hand, with emphasis on limits: saturating
 * conversions, opposite or zero directions, gimbal lock, singular matrices and shared edges.
 * Results that pass through rounding are compared with a tolerance, the others exactly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Core/MathFormatters.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ray.h"

namespace brisk {
namespace {

// Accepts a distance below 0.001, and prints both vectors on failure, which a plain boolean could
// not.
template <class Vector>
testing::AssertionResult near(Vector actual, Vector expected) {
  if (distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("{} is not {}", actual, expected);
}

TEST(Math, ConversionsToIntegersSaturate) {
  EXPECT_EQ(math::toInt(-2.9f), -2);
  // This is one more than INT_MAX, where a plain cast would be undefined behaviour.
  EXPECT_EQ(math::toInt(2147483648.f), INT_MAX);
  EXPECT_EQ(math::floorToInt(-math::infinity), INT_MIN);
  EXPECT_EQ(math::ceilToInt(NAN), 0);
  EXPECT_EQ(math::toLong(9223372036854775808.f), INT64_MAX);
  // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
  EXPECT_EQ(math::roundToInt(2.5f), 2);
  EXPECT_EQ(math::roundToInt(3.5f), 4);
}

TEST(Math, AnglesWrapTheShortWay) {
  EXPECT_EQ(math::repeat(-30, 360), 330);
  EXPECT_EQ(math::deltaAngle(350, 10), 20);
  EXPECT_EQ(math::deltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(signedAngle(Vector2::right(), Vector2::down()), -90);
}

TEST(Vector, MovingAndTurningStopAtTheTarget) {
  // The target is 5 away, so a step of 2.5 covers half the way, and the step of 6 below stops on
  // it.
  EXPECT_TRUE(near(moveTowards(Vector2::zero(), {3, 4}, 2.5f), {1.5f, 2}));
  EXPECT_EQ(moveTowards(Vector3::zero(), {3, 4, 0}, 6), Vector3(3, 4, 0));
  // Turning by 30 degrees keeps the length of 2: (2 sin 30, 0, 2 cos 30) = (1, 0, √3).
  EXPECT_TRUE(near(rotateTowards({0, 0, 2}, Vector3::right(), math::pi / 6), {1, 0, std::sqrt(3.f)}));
  EXPECT_TRUE(near(rotateTowards({0, 0, 2}, Vector3::right(), 3), {2, 0, 0}));
  // Opposite directions define no single plane to turn in, so this pins down the one chosen.
  EXPECT_TRUE(near(rotateTowards(Vector3::forward(), Vector3::back(), math::pi / 2), Vector3::right()));
  EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
  EXPECT_TRUE(near(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(near(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(near(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up()));
  // Z turns right to up, X turns up to forward, and Y turns forward to back; another order would
  // end elsewhere.
  EXPECT_TRUE(near(Quaternion::euler(90, 180, 90) * Vector3::right(), Vector3::back()));
  EXPECT_TRUE(near(Quaternion::euler(-20, 200, 30).eulerAngles(), {340, 200, 30}));
}

TEST(Quaternion, EulerAnglesAndLookRotationRebuildAnyRotation) {
  // At 90 and -90 degrees about X, the other two angles turn about the same axis, so they can't be
  // recovered separately.
  std::vector rotations{Quaternion::euler(90, 40, 10), Quaternion::euler(-90, 40, 10), Quaternion::euler(0, 180, 0)};
  RandomGenerator random(1);
  while (rotations.size() < 500) rotations.push_back(random.rotation() * random.rotation());
  for (const Quaternion rotation : rotations) {
    // Compares rotations, not angles, because different angles can describe the same rotation.
    EXPECT_LT(angle(Quaternion::euler(rotation.eulerAngles()), rotation), 0.05f);
    EXPECT_LT(angle(Quaternion::lookRotation(rotation * Vector3::forward(), rotation * Vector3::up()), rotation),
              0.05f);
  }
  EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
  // Looking along the usual up direction leaves no sideways axis to derive from the two, yet the
  // direction must hold.
  EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(Quaternion, BlendsGoTheShortWayRound) {
  const Quaternion from = Quaternion::euler(0, 350, 0);
  const Quaternion to = Quaternion::euler(0, 70, 0);
  // From 350 to 70 is 80 degrees through 0, so half of it ends at 30 and a quarter at 10. A step
  // of 81 exceeds the whole and must land exactly on the target.
  EXPECT_NEAR(nlerp(from, to, 0.5f).eulerAngles().y, 30, 1e-3);
  EXPECT_NEAR(slerp(from, to, 0.25f).eulerAngles().y, 10, 1e-3);
  EXPECT_NEAR(rotateTowards(from, to, 15).eulerAngles().y, 5, 1e-3);
  EXPECT_EQ(rotateTowards(from, to, 81), to);
}

TEST(Matrix4, ScalesRotatesMovesAndInverts) {
  const Quaternion rotation = Quaternion::euler(20, 130, -40);
  const Matrix4 matrix = Matrix4::trs({1, 2, 3}, rotation, {2, 3, 4});
  const Vector3 moved = matrix.transformPoint({1, -1, 2});
  // Scaling comes first, (1, -1, 2) * (2, 3, 4) = (2, -3, 8), then the rotation, then the move.
  EXPECT_TRUE(near(moved, rotation * Vector3{2, -3, 8} + Vector3{1, 2, 3}));
  EXPECT_TRUE(near(matrix.inverse().transformPoint(moved), {1, -1, 2}));
  // The left factor is applied last, so its 5 is added to the finished x of 1.
  EXPECT_TRUE(near((Matrix4::trs({5, 0, 0}, {}, Vector3::one()) * matrix).translation(), {6, 2, 3}));
  // A scale of zero has no inverse; the result collapses points to zero instead of giving
  // infinities.
  EXPECT_EQ(Matrix4::trs({}, {}, Vector3::zero()).inverse().transformPoint(Vector3::one()), Vector3::zero());
}

TEST(Matrix4, ProjectionsMapTheViewVolumeToTheUnitCube) {
  // With 90 degrees and an aspect of 2, the view at depth 1 reaches 1 up and 2 sideways, and ten
  // times that at depth 10.
  const Matrix4 perspective = Matrix4::perspective(90, 2, 1, 10);
  EXPECT_TRUE(near(perspective.projectPoint({-2, -1, 1}), -Vector3::one()));
  EXPECT_TRUE(near(perspective.projectPoint({20, 10, 10}), Vector3::one()));
  EXPECT_TRUE(near(Matrix4::orthographic(0, 4, 2, 8, 1, 5).projectPoint({4, 2, 5}), {1, -1, 1}));
}

TEST(Shapes, EdgesCountAsDocumented) {
  const Rect rect{0, 0, 2, 2};
  // The lower edges belong to the rectangle and the upper ones don't, so rectangles that merely
  // touch don't overlap.
  EXPECT_TRUE(rect.contains({0, 0}));
  EXPECT_FALSE(rect.contains({2, 1}));
  EXPECT_FALSE(rect.overlaps({2, 0, 1, 1}));
  EXPECT_EQ(rect.intersection({1, -1, 5, 2}), Rect(1, 0, 1, 1));

  Bounds bounds;
  bounds.encapsulate(Vector3{2, 4, -2});
  // The default bounds already contain the origin, so the centre lies halfway between it and the
  // new point.
  EXPECT_EQ(bounds.center, Vector3(1, 2, -1));
  EXPECT_TRUE(bounds.intersects({{3, 2, -1}, {2, 2, 2}}));

  // The direction has length 2, but the result is a true distance of 3. A ray pointing away from
  // the plane gives no value.
  EXPECT_EQ(Ray({0, 3, 0}, {0, -2, 0}).distanceToPlane({}, Vector3::up()), 3);
  EXPECT_FALSE(Ray({0, 3, 0}, {0, 2, 0}).distanceToPlane({}, Vector3::up()));
}

TEST(Color, ReadsHexAndHsv) {
  EXPECT_EQ(Color::parse("#FF0000"), Color::red());
  EXPECT_EQ(Color::parse("#12ab34cd")->toHex(), "#12ab34cd");
  for (const char* bad : {"", "ff00000", "#ff00", "#ff00zz", "#-f0000"}) EXPECT_FALSE(Color::parse(bad)) << bad;
  EXPECT_EQ(Color::fromHsv(0.5f, 1, 1), Color::cyan());
  // A hue of 1 wraps round to red.
  EXPECT_EQ(Color::fromHsv(1, 0.5f, 1), Color(1, 0.5f, 0.5f));
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
  EXPECT_EQ(Curve().evaluate(1), 0);
  // Smooth easing is 3t² - 2t³, here 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve::easeInOut().evaluate(0.25f), 0.15625f);
  // An infinite tangent makes a step: the value stays 1 until the next key.
  EXPECT_EQ(Curve({{0, 1, 0, math::infinity}, {1, 5}}).evaluate(0.9f), 1);
  // The points are given out of order. Between them the curve is straight, as at 2.5: 4 - 1.5 * 2
  // = 1; beyond them the end values hold.
  const Curve peak = Curve::through(std::vector<Vector2>{{3, 0}, {0, 2}, {1, 4}});
  for (const Vector2 point : {Vector2{-1, 2}, {0.25f, 2.5f}, {1, 4}, {2.5f, 1}, {9, 0}}) {
    EXPECT_EQ(peak.evaluate(point.x), point.y);
  }
}

TEST(Gradient, BlendsBetweenSortedStops) {
  const Gradient gradient({{1, Color::white()}, {0.5f, Color::black()}});
  EXPECT_EQ(gradient.evaluate(0), Color::black());
  // Halfway between the stops at 0.5 and 1, which were also given out of order.
  EXPECT_EQ(gradient.evaluate(0.75f), Color::gray());
  EXPECT_EQ(gradient.evaluate(2), Color::white());
}

}  // namespace
}  // namespace brisk
