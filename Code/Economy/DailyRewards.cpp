/*
 * Keeps the daily streak in stored cells and moves it on at most once per local day. `init`
 * compares the stored day and year with today, writes the new state and only then may open the
 * window. The static accessors and the designer's shortcuts in `Rewards` work on the same cells,
 * so a change through either is seen by both.
 */
#include "Code/Economy/DailyRewards.h"

#include <optional>

#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Math.h"

namespace brisk {
namespace {

constexpr int never = -1;

struct Cells {
  PrefValInt lastDayAppWasOpened{"lastDayAppWasOpened", never};
  /// Saves made before it was kept count as this year's.
  PrefValInt lastYearAppWasOpened{"lastYearAppWasOpened", Calendar::localYear()};
  PrefValInt lastDayStreak{"lastDayStreak", 0};
  PrefValStringArray claimedRewards{"claimedDailyRewards"};
};

// Empty until the first access and again after `resetStatics`; the next call of `cells()` then
// constructs the cells anew.
std::optional<Cells> loadedCells;
const LoadTimeReset loadTimeReset{"DailyRewards", &DailyRewards::resetStatics, ResetOrder::Library};

const Cells& cells() { return loadedCells ? *loadedCells : loadedCells.emplace(); }

}  // namespace

IRxRef<int> DailyRewards::lastDayAppWasOpened() { return cells().lastDayAppWasOpened; }
IRxRef<int> DailyRewards::lastDayStreak() { return cells().lastDayStreak; }
IRxRef<ReadOnlyList<std::string>> DailyRewards::claimedRewards() { return cells().claimedRewards; }
void DailyRewards::resetStatics() { loadedCells.reset(); }

void DailyRewards::init(const std::function<void()>& openRewards, const Rewards& rewards) {
  const int today = Calendar::localDayOfYear();
  const int year = Calendar::localYear();
  const int lastDay = lastDayAppWasOpened().value();
  const bool isSameYear = cells().lastYearAppWasOpened.value() == year;
  if (today == lastDay && isSameYear) return;

  // The day of the year alone would go on a year later. The turn of the year breaks a streak.
  const bool continues = isSameYear && lastDay != never && lastDay == today - 1;
  // Has to be read before the streak is overwritten below. With day 41 stored and today 42, a
  // streak of 2 is taken as 2 here and stored as 3; on day 43 it would count as broken and be
  // stored as 0.
  const int streakSoFar = continues ? lastDayStreak().value() : 0;
  lastDayAppWasOpened().set(today);
  cells().lastYearAppWasOpened.set(year);
  lastDayStreak().set(continues ? math::toInt(streakSoFar + 1.0) : 0);
  // The very first launch is not a broken streak: it looks for a reward at 0. A broken streak
  // opens nothing. The call comes last, so that a window reading the cells finds today's values.
  if ((continues || lastDay == never) && rewards.dayAndReward().contains(streakSoFar)) openRewards();
}

int DailyRewards::Rewards::lastDayAppWasOpened() { return cells().lastDayAppWasOpened.value(); }
void DailyRewards::Rewards::setLastDayAppWasOpened(int dayOfYear) { cells().lastDayAppWasOpened.set(dayOfYear); }
int DailyRewards::Rewards::lastDayStreak() { return cells().lastDayStreak.value(); }
void DailyRewards::Rewards::setLastDayStreak(int days) { cells().lastDayStreak.set(days); }
ReadOnlyList<std::string> DailyRewards::Rewards::editor_unlockedUnits() { return claimedRewards().value(); }
void DailyRewards::Rewards::setEditor_unlockedUnits(const ReadOnlyList<std::string>& days) {
  claimedRewards().set(days);
}

// Leaves the stored day alone, so `init` still treats today as it did before.
void DailyRewards::Rewards::addDay() { setLastDayStreak(lastDayStreak() + 1); }

// With the day back at `never`, the next `init` acts as on a first launch, even later on the same
// day.
void DailyRewards::Rewards::reset() {
  setLastDayStreak(0);
  setLastDayAppWasOpened(never);
  setEditor_unlockedUnits({});
}

}  // namespace brisk
