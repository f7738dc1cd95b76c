/*
 * Splits a span held as one float of seconds into days, hours, minutes and seconds, and puts it
 * together again. A setter keeps the whole larger units, adds the new component and adds back the
 * remainder below it.
 */
#include "Code/Lib/Functional/Measures/Duration.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Format.h"

namespace brisk {

namespace {

constexpr float hoursPerDay = 24;
constexpr float minutesPerHour = 60;

// Truncates toward zero to match the sign of `std::fmod`: -90 seconds split into -60 and -30,
// which add up again.
float wholeUnitsOf(float seconds, float unit) { return std::trunc(seconds / unit) * unit; }

}  // namespace

float Duration::days() const { return _seconds / secondsPerDay; }

void Duration::setDays(float days) { _seconds = days * secondsPerDay + std::fmod(_seconds, secondsPerDay); }

float Duration::hoursInDay() const { return std::fmod(_seconds / secondsPerHour, hoursPerDay); }

void Duration::setHoursInDay(float hours) {
  // With 90000 seconds, a day and an hour, setting 5 hours gives 86400 + 18000 + 0 = 104400.
  _seconds = wholeUnitsOf(_seconds, secondsPerDay) + hours * secondsPerHour + std::fmod(_seconds, secondsPerHour);
}

float Duration::minutesInHour() const { return std::fmod(_seconds / secondsPerMinute, minutesPerHour); }

void Duration::setMinutesInHour(float minutes) {
  _seconds = wholeUnitsOf(_seconds, secondsPerHour) + minutes * secondsPerMinute + secondsInMinute();
}

float Duration::secondsInMinute() const { return std::fmod(_seconds, secondsPerMinute); }

void Duration::setSecondsInMinute(float seconds) {
  _seconds = std::max(0.0F, wholeUnitsOf(_seconds, secondsPerMinute) + seconds);
}

std::string Duration::toString() const {
  // Negative spans end here too, whatever their size: -7200 reads "-7200s".
  if (_seconds < secondsPerMinute) return format("{0:0.##}s", _seconds);
  if (_seconds < secondsPerHour) {
    return format("{0:0.#}m {1:0.#}s", _seconds / secondsPerMinute, secondsInMinute());
  }
  if (_seconds < secondsPerDay) {
    return format("{0:0.#}h {1:0.#}m", _seconds / secondsPerHour,
                  std::fmod(_seconds, secondsPerHour) / secondsPerMinute);
  }
  return format("{0:0.#}d {1:0.#}h", days(), std::fmod(_seconds, secondsPerDay) / secondsPerHour);
}

}  // namespace brisk
