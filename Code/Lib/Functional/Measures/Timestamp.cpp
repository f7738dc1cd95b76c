/*
 * Reads the game clock and prints a point on it relative to now, leaving the arithmetic to
 * `Exts::remap` and `Duration`.
 */
#include "Code/Lib/Functional/Measures/Timestamp.h"

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Engine/Core/Clock.h"

namespace brisk {

Timestamp Timestamp::now() { return Timestamp(Clock::time()); }

float Timestamp::remap(Timestamp from1, Timestamp to1, float from2, float to2) const {
  return Exts::remap(totalSeconds(), from1.totalSeconds(), to1.totalSeconds(), from2, to2);
}

std::string Timestamp::toString() const {
  // A point equal to now falls through to the "in" form.
  if (now() > *this) return _sinceStart.toString() + ",     " + (now() - *this).toString() + " ago";
  return _sinceStart.toString() + "     in " + (*this - now()).toString();
}

}  // namespace brisk
