/*
 * Pins the arithmetic of the number, geometry, time, rotation and range helpers with exact
 * expected values. The cases gather at the edges: reversed or empty ranges, segments without
 * length, saturation, values that are not finite, and text at the border between two units. Most
 * tests stand alone; the timestamp test first resets the global clock because its texts depend on
 * the current time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Lib/Functional/Measures/AverageNumber.h"
#include "Code/Lib/Functional/Measures/Ranges.h"
#include "Code/Lib/Functional/Measures/Rotation.h"
#include "Code/Lib/Functional/Measures/Timestamp.h"
#include "Engine/Core/Clock.h"

namespace brisk {
namespace {

TEST(Numbers, RemapClampsToTheTargetEitherWayRound) {
  // With an empty source range, a number above it maps to the target's second end.
  EXPECT_EQ(Exts::remap(5, 2, 2, 10, 20), 20);
  EXPECT_EQ(Exts::remap(3, 0, 1, 0, 10, false), 30);
  // The target runs downwards: unclamped the result would be 10 - 30 = -20, and it stops at 0.
  EXPECT_EQ(Exts::remap(3, 0, 1, 10, 0), 0);
  EXPECT_EQ(Exts::remap(0.25F, 0, 1, Vector2(0, 0), Vector2(10, -10)), Vector2(2.5F, -2.5F));
}

TEST(Numbers, RoundDigitsGrowsItsStepAndSaturates) {
  // Rounding goes down to a multiple of the step, as 37 to 35, 999 to 990 and 4321 to 4300; beyond
  // the int range the result sticks at the limit, and NaN gives 0.
  const std::pair<float, int> cases[] = {{-3.5F, -4},      {19.9F, 19},         {37, 35},         {999, 990},
                                         {4321, 4300},     {54321, 54000},      {123456, 120000}, {3e9F, INT_MAX},
                                         {-3e9F, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
  for (const auto& [number, rounded] : cases) EXPECT_EQ(Exts::roundDigits(number), rounded) << number;
}

TEST(Geometry, SegmentsEndAtTheirEnds) {
  EXPECT_EQ(Exts::closestPointOnLineSegment({5, 1}, {0, 0}, {2, 0}), Vector2(2, 0));
  EXPECT_EQ(Exts::minDistancePointToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
  EXPECT_EQ(MathUtils::squareDistanceLineSegmentToPoint({0, 0}, {4, 0}, {1, 3}), 9);

  const auto crossingOfAxis = [](Vector2 from, Vector2 to) {
    return Exts::getLineSegmentsIntersection({0, 0}, {4, 0}, from, to);
  };
  EXPECT_EQ(crossingOfAxis({1, -1}, {1, 3}), Some::a(Vector2(1, 0)));
  EXPECT_EQ(crossingOfAxis({4, 0}, {4, 1}), Some::a(Vector2(4, 0)));
  EXPECT_EQ(crossingOfAxis({1, 1}, {1, 3}), None);
  // The two segments overlap along a stretch, so there is no single crossing point to return.
  EXPECT_EQ(crossingOfAxis({1, 0}, {2, 0}), None);
}

TEST(Geometry, ClampIntoTestsTheUpperEdgeFirst) {
  const Rect bounds(0, 0, 100, 100);
  EXPECT_EQ(Rect_::clampInto({-5, 95, 10, 10}, bounds), Rect(0, 90, 10, 10));
  // The rectangle is wider than the bounds. Aligning its right edge gives x = 100 - 120 = -20, and
  // the left edge is then left outside.
  EXPECT_EQ(Rect_::clampInto({10, 20, 120, 10}, bounds), Rect(-20, 20, 120, 10));
}

TEST(Duration, ReadsInItsTwoLargestUnits) {
  // The first unit shows the whole span with up to one decimal and the second the remainder, so 90
  // reads 1.5m 30s. Rounding does not carry into the next unit: 59.999 stays 60s.
  const std::pair<float, const char*> cases[] = {{-5, "-5s"},      {59.999F, "60s"},  {60, "1m 0s"},
                                                 {90, "1.5m 30s"}, {3599, "60m 59s"}, {5400, "1.5h 30m"},
                                                 {90000, "1d 1h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Duration(seconds).toString(), text);
}

TEST(Duration, SettingAComponentKeepsTheOthers) {
  using namespace std::chrono_literals;
  // This is 1 day, 2 hours, 30 minutes and 5 seconds; replacing hours, minutes and days gives 2
  // days and 5 hours, which is 53h.
  Duration span = 26h + 30min + 5s;
  span.setHoursInDay(5);
  span.setMinutesInHour(10);
  span.setDays(2);
  EXPECT_EQ(span.toTimeSpan<std::chrono::seconds>(), 53h + 10min + 5s);

  span = 30s;
  span.setSecondsInMinute(-5);
  EXPECT_EQ(span, Duration::zero());
}

TEST(Timestamp, TellsHowFarItIsFromNow) {
  Clock::reset();
  EXPECT_EQ(Timestamp(-30).toString(), "-30s,     30s ago");
  EXPECT_EQ((Timestamp::now() + Duration(100)).toString(), "1.7m 40s     in 1.7m 40s");
  EXPECT_EQ(Timestamp(3).remap(Timestamp(2), Timestamp(6), 0, 1), 0.25F);
}

TEST(Rotation, TurnsTheShortWayAndEndsOnTheTargetItself) {
  EXPECT_FLOAT_EQ(Rotation(Vector2(-1, 0)).degrees(), 180);
  EXPECT_TRUE(Rotation(Vector2(0, -1)).isFacingLeft());
  EXPECT_EQ(Rotation(Vector2()).toString(), "0°");
  EXPECT_NEAR(Rotation(90).toFacingRightDirection().y, 1, 1e-6);

  Rotation heading(170);
  // The short way from 170 to -170 leads up through 180. The fourth step reaches 190, the same
  // heading, and the fifth returns the target's own number.
  for (const float expected : {175.0F, 180.0F, 185.0F, 190.0F, -170.0F}) {
    heading = heading.moveTowards(Rotation(-170), 5);
    EXPECT_EQ(heading.degrees(), expected);
  }
}

TEST(AverageNumber, CoversTheLastNumbers) {
  AverageNumber recent(3);
  for (const float number : {1.0F, 2.0F}) recent.add(number);
  EXPECT_EQ(std::pair(recent.average(), recent.reachedCount()), std::pair(1.5F, false));
  for (const float number : {3.0F, 4.0F}) recent.add(number);
  EXPECT_EQ(std::pair(recent.average(), recent.reachedCount()), std::pair(3.0F, true));
}

TEST(AverageNumber, RecoversFullyFromANumberThatIsNotFinite) {
  for (const float outlier : {INFINITY, NAN}) {
    AverageNumber frameRate(3);
    frameRate.add(outlier);
    // The outlier leaves the window of three after three more numbers. A plain running sum would
    // stay NaN, since infinity minus infinity is NaN.
    for (int frame = 0; frame < 6; ++frame) frameRate.add(60);
    EXPECT_EQ(frameRate.average(), 60);
  }
}

TEST(Ranges, IncludeBothEndsAndClampTheirBlends) {
  EXPECT_EQ(RangeInt(-10, 0).lerped(0.55F), -4);
  EXPECT_TRUE(RangeInt(2, 5).inRangeSquared(25));
  EXPECT_FALSE(RangeInt(2, 5).inRangeSquared(3));
  // The square of 50000 exceeds a 32-bit int, so the comparison must not be done in that type.
  EXPECT_TRUE(RangeInt(0, 50000).inRangeSquared(1));
  EXPECT_EQ(RangeFloat(4, 2).remapClamped(1, 10, 20), 20);
  // An empty range gives the target's start, unlike Exts::remap, which gives its end for a number
  // above the range.
  EXPECT_EQ(RangeFloat(2, 2).remapClamped(9, 10, 20), 10);
  EXPECT_TRUE(RangeFloat(1, 2).inRange({0, 0}, {2, 0}));
  EXPECT_FALSE(RangeVector({0, 0}, {1, 1}).inRange({1, 2}));
  EXPECT_EQ(DurationRange(Duration(2), Duration(4)).lerped(2), Duration(4));
}

}  // namespace
}  // namespace brisk
