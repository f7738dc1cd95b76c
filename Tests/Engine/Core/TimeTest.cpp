/*
 * Checks the game's clock and calendar, whose state is static and so outlives a single test.
 * Frames are fed in by hand through Clock::advance, and a fixed date moves along with them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "Engine/Core/Calendar.h"
#include "Engine/Core/Clock.h"

namespace brisk {
namespace {

class Time : public testing::Test {
 protected:
  Time() { Clock::reset(); }
  ~Time() override {
    Clock::reset();
    Calendar::useRealDate();
  }
};

TEST_F(Time, AFrameIsNeverEmptyAndNeverLong) {
  for (const float realDelta : {0.f, -1.f, NAN, 30.f}) {
    Clock::advance(realDelta);
    // This fails for NaN too, since a comparison with it is false.
    EXPECT_GT(Clock::deltaTime(), 0);
    EXPECT_LE(Clock::deltaTime(), 0.1f);
  }
  EXPECT_EQ(Clock::frameCount(), 4);
}

TEST_F(Time, TheScaleAffectsGameTimeOnly) {
  Clock::setTimeScale(0.5f);
  Clock::advance(0.1f);
  EXPECT_EQ(Clock::time(), 0.05f);
  EXPECT_EQ(Clock::unscaledTime(), 0.1f);
  Clock::setInPhysicsStep(true);
  // Within a physics step the delta is the fixed one, which the scale of 0.5 leaves alone.
  EXPECT_EQ(Clock::deltaTime(), 0.02f);
}

TEST_F(Time, TicksCountFromYearOne) {
  EXPECT_EQ(Calendar::parse("0001-01-01"), 0);
  // 730,119 days of 86,400 seconds of 10,000,000 ticks, plus the ticks of one second.
  EXPECT_EQ(Calendar::parse("2000-01-01T00:00:01"), 630'822'816'010'000'000);
  for (const char* bad : {"", "2023-02-29", "2024-01-01 x", "2024-01-01T25:00:00"}) EXPECT_FALSE(Calendar::parse(bad));
  EXPECT_NEAR((Calendar::utcTicks() - Calendar::unixEpochTicks) / Calendar::ticksPerSecond, std::time(nullptr), 60);
}

TEST_F(Time, AFixedDateAdvancesWithTheGameAndSurvivesARestart) {
  Clock::advance(0.1f);
  // Local time is 120 minutes ahead, so this is 23:59:59 on the last day of a leap year, day 366.
  // Eleven frames of 0.1 add 1.1 seconds and cross into 2025.
  Calendar::useFixedDate(Calendar::ticksAt(2024, 12, 31, 21, 59, 59), 120);
  Clock::reset();
  EXPECT_EQ(Calendar::utcTicks(), Calendar::ticksAt(2024, 12, 31, 21, 59, 59));
  EXPECT_EQ(Calendar::localDayOfYear(), 366);
  for (int frame = 0; frame < 11; ++frame) Clock::advance(0.1f);
  EXPECT_EQ(Calendar::localDayOfYear(), 1);
  EXPECT_EQ(Calendar::localYear(), 2025);
}

}  // namespace
}  // namespace brisk
