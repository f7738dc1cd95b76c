/*
 * Converts calendar dates to ticks and tells the current date, either the system's or a fixed one
 * that runs on with the game. The local day and year are worked out from `utcTicks`, so they
 * follow a fixed date too, with its own offset in place of the system's time zone.
 */
#include "Engine/Core/Calendar.h"

#include <ctime>
#include <string>

#include "Engine/Core/Clock.h"

namespace brisk {
namespace {

struct FixedDate {
  int64_t ticks;
  // Measured by `Clock::uptime`, since the plain unscaled time falls back to 0 on `Clock::reset`
  // and would take the date back with it.
  double setAtUptime;
  int utcOffsetMinutes;
};
std::optional<FixedDate> fixedDate;

int64_t fromUnixSeconds(time_t seconds) { return Calendar::unixEpochTicks + seconds * Calendar::ticksPerSecond; }

std::tm localDate() {
  time_t seconds = (Calendar::utcTicks() - Calendar::unixEpochTicks) / Calendar::ticksPerSecond;
  std::tm date{};
  if (fixedDate) {
    // Shifted seconds read as UTC give the local fields: 23:30 with an offset of 60 becomes 00:30
    // of the next day.
    seconds += time_t{fixedDate->utcOffsetMinutes} * 60;
    gmtime_r(&seconds, &date);
  } else {
    localtime_r(&seconds, &date);
  }
  return date;
}

}  // namespace

int64_t Calendar::utcTicks() {
  if (fixedDate)
    return fixedDate->ticks + static_cast<int64_t>((Clock::uptime() - fixedDate->setAtUptime) * ticksPerSecond);
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return fromUnixSeconds(now.tv_sec) + now.tv_nsec / 100;
}

int Calendar::localDayOfYear() { return localDate().tm_yday + 1; }
int Calendar::localYear() { return localDate().tm_year + 1900; }

int64_t Calendar::ticksAt(int year, int month, int day, int hour, int minute, int second) {
  std::tm date{
      .tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  return fromUnixSeconds(timegm(&date));
}

std::optional<int64_t> Calendar::parse(std::string_view text) {
  const std::string terminated(text);
  std::tm date{};
  const char* end = strptime(terminated.c_str(), text.find('T') == std::string_view::npos ? "%F" : "%FT%T", &date);
  if (end == nullptr || *end != '\0') return std::nullopt;
  // `timegm` carries surplus days over and writes the result back, so 2023-02-30 becomes 2 March;
  // the changed day shows that the written date does not exist.
  const int writtenDay = date.tm_mday;
  const time_t seconds = timegm(&date);
  const bool rolledIntoNextMonth = date.tm_mday != writtenDay;
  return rolledIntoNextMonth ? std::nullopt : std::optional(fromUnixSeconds(seconds));
}

void Calendar::useFixedDate(int64_t utcTicks, int utcOffsetMinutes) {
  fixedDate = FixedDate{utcTicks, Clock::uptime(), utcOffsetMinutes};
}

void Calendar::useRealDate() { fixedDate.reset(); }

}  // namespace brisk
