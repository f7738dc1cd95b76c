#pragma once

#include <functional>
#include <string>

#include "Code/Economy/RewardsSet.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {

/// The stored streak of days on which the game was opened. Day `k` can be claimed once the streak has reached `k`.
class DailyRewards {
 public:
  class Rewards {
   public:
    Rewards() = default;
    explicit Rewards(const ReadOnlyDict<int, RewardsSet>& days) : _dayAndReward(days) {}

    /// Days count from 0.
    ReadOnlyDict<int, RewardsSet> dayAndReward() const { return _dayAndReward.dictionary(); }

    /// A designer's shortcuts to the stored streak.
    static int lastDayAppWasOpened();
    static void setLastDayAppWasOpened(int dayOfYear);
    static int lastDayStreak();
    static void setLastDayStreak(int days);
    /// The claimed days.
    static ReadOnlyList<std::string> editor_unlockedUnits();
    static void setEditor_unlockedUnits(const ReadOnlyList<std::string>& days);
    static void addDay();
    static void reset();

   private:
    SerializedTable<int, RewardsSet> _dayAndReward;
    AUTHORED_FIELDS(_dayAndReward);
  };

  /// The local day of the year of the last check; -1 before the first.
  static IRxRef<int> lastDayAppWasOpened();
  static IRxRef<int> lastDayStreak();
  /// The days claimed so far, as decimal texts. A broken streak does not empty it.
  static IRxRef<ReadOnlyList<std::string>> claimedRewards();
  static void resetStatics();

  /// Grows or breaks the streak on the first call of a day, and calls `openRewards` if the window is due.
  static void init(const std::function<void()>& openRewards, const Rewards& rewards);
};

}  // namespace brisk
