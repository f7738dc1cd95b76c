#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brisk {

/// Real-world time. A tick is 100 ns, counted from midnight of 1 January of year 1.
class Calendar {
 public:
  static constexpr int64_t ticksPerSecond = 10'000'000;
  static constexpr int64_t ticksPerDay = 86'400 * ticksPerSecond;
  static constexpr int64_t unixEpochTicks = 719'162 * ticksPerDay;

  static int64_t utcTicks();
  /// 1..366.
  static int localDayOfYear();
  static int localYear();

  static int64_t ticksAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Reads "2024-03-31" or "2024-03-31T18:30:00" as UTC.
  static std::optional<int64_t> parse(std::string_view text);

  /// From now on it is `utcTicks` plus the unscaled game time that passes, in a zone `utcOffsetMinutes` ahead of UTC.
  static void useFixedDate(int64_t utcTicks, int utcOffsetMinutes = 0);
  static void useRealDate();
};

}  // namespace brisk
