#include "Code/Economy/DailyRewards.h"
#include "Engine/Core/Calendar.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using DailyRewardsTest = EngineTest;

TEST_F(DailyRewardsTest, TheStreakCountsConsecutiveDays) {
  struct Start {
    const char* date;
    int streak;
    bool opens;
  };
  const DailyRewards::Rewards twoDays({{0, {}}, {1, {}}});
  for (const Start& start : {Start{"2023-12-30", 0, true},
                             {"2023-12-30", 0, false},
                             {"2023-12-31", 1, true},
                             // The turn of the year breaks a streak.
                             {"2024-01-01", 0, false},
                             {"2024-01-02", 1, true},
                             {"2024-01-04", 0, false},
                             // Day 365 is not the last of a leap year.
                             {"2024-12-30", 0, false},
                             {"2025-01-01", 0, false},
                             {"2025-01-02", 1, true},
                             // The day after, a year later.
                             {"2026-01-03", 0, false},
                             // The same day of the year, a year later.
                             {"2027-01-03", 0, false}}) {
    restartGame();
    Calendar::useFixedDate(Calendar::parse(start.date).value_or(0));
    bool opened = false;
    DailyRewards::init([&] { opened = true; }, twoDays);
    EXPECT_EQ(DailyRewards::lastDayStreak().value(), start.streak) << start.date;
    EXPECT_EQ(opened, start.opens) << start.date;
  }
}

}  // namespace
}  // namespace brisk
