#pragma once

#include <compare>
#include <string>

#include "Code/Lib/Functional/Measures/Duration.h"

namespace brisk {

/// A point on the game clock.
class Timestamp {
 public:
  constexpr Timestamp() = default;
  constexpr explicit Timestamp(float totalSeconds) : _sinceStart(totalSeconds) {}

  /// Constant within a frame.
  static Timestamp now();

  constexpr float totalSeconds() const { return _sinceStart.totalSeconds(); }

  /// Where this point lies between `from1` and `to1`, carried onto `from2`..`to2` and clamped.
  float remap(Timestamp from1, Timestamp to1, float from2, float to2) const;

  friend constexpr Timestamp operator+(Timestamp at, Duration later) {
    return Timestamp(at.totalSeconds() + later.totalSeconds());
  }
  friend constexpr Duration operator-(Timestamp a, Timestamp b) { return a._sinceStart - b._sinceStart; }
  friend constexpr std::partial_ordering operator<=>(Timestamp, Timestamp) = default;

  /// The reading, and how far it is from now.
  std::string toString() const;
  std::string debugStr() const { return toString(); }

 private:
  Duration _sinceStart;
};

}  // namespace brisk
