#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "Code/Lib/Functional/Equality.h"
#include "Code/Lib/Functional/Hash.h"
#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

/// A span of time, which may be negative.
class Duration {
 public:
  static constexpr float secondsPerMinute = 60;
  static constexpr float secondsPerHour = 3600;
  static constexpr float secondsPerDay = 86400;

  constexpr Duration() = default;
  constexpr explicit Duration(float seconds) : _seconds(seconds) {}

  /// From any `std::chrono::duration`.
  template <class Span, class Period = typename Span::period>
  constexpr Duration(Span span)
      : _seconds(static_cast<float>(static_cast<double>(span.count()) * Period::num / Period::den)) {}

  /// As the `std::chrono::duration` that is asked for.
  template <class Span>
  constexpr Span toTimeSpan() const {
    return Span(static_cast<typename Span::rep>(double{_seconds} * Span::period::den / Span::period::num));
  }

  static constexpr Duration zero() { return {}; }
  static constexpr Duration min(Duration a, Duration b) { return a._seconds < b._seconds ? a : b; }
  static constexpr Duration max(Duration a, Duration b) { return a._seconds > b._seconds ? a : b; }

  constexpr float totalSeconds() const { return _seconds; }
  constexpr bool hasDays() const { return _seconds >= secondsPerDay; }
  constexpr bool hasHours() const { return _seconds >= secondsPerHour; }
  constexpr bool hasMinutes() const { return _seconds >= secondsPerMinute; }

  /// The components as a tool shows them, with their fractions. Setting one leaves the others as they are.
  float days() const;
  void setDays(float days);
  float hoursInDay() const;
  void setHoursInDay(float hours);
  float minutesInHour() const;
  void setMinutesInHour(float minutes);
  float secondsInMinute() const;
  /// The only setter that keeps the span from going below 0.
  void setSecondsInMinute(float seconds);

  friend constexpr Duration operator+(Duration a, Duration b) { return Duration(a._seconds + b._seconds); }
  friend constexpr Duration operator-(Duration a, Duration b) { return Duration(a._seconds - b._seconds); }
  friend constexpr Duration operator*(Duration a, float factor) { return Duration(a._seconds * factor); }
  friend constexpr std::partial_ordering operator<=>(Duration a, Duration b) { return a._seconds <=> b._seconds; }
  friend constexpr bool operator==(Duration a, Duration b) { return sameValue(a._seconds, b._seconds); }
  std::uint32_t hashCode() const { return brisk::hashCode(_seconds); }

  /// The whole span in its largest unit, then the remainder in the next: 90 seconds read "1.5m 30s".
  std::string toString() const;

 private:
  /// In content: the seconds.
  void loadShorthand(const auto& content) { content.loadInto(_seconds); }

  float _seconds = 0;
  AUTHORED_FIELDS(_seconds);
};

}  // namespace brisk
