/*
 * Keeps a share or chance as a single fraction and converts to and from hundredths on access, so
 * the two scales cannot drift apart. Sums and differences work on the fractions themselves: 0.5
 * plus 0.2 is 0.7, not 0.6.
 */
#pragma once

#include "Code/Lib/Functional/Equality.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Random.h"

namespace brisk {

/// A fraction in which 1 is 100 %. It is never clamped.
class Percentage {
 public:
  constexpr Percentage() = default;
  // Explicit, so that a bare number does not silently become a percentage.
  constexpr explicit Percentage(float value01) : _value01(value01) {}

  constexpr float value01() const { return _value01; }
  constexpr void setValue01(float value01) { _value01 = value01; }
  constexpr float value100() const { return _value01 * 100; }
  constexpr void setValue100(float value100) { _value01 = value100 / 100; }

  /// True with this chance. Draws exactly once.
  bool roll(RandomGenerator& generator) const { return _value01 >= generator.value(); }

  // The float is a fraction as well, not a number of percent: adding 5 means adding 500 %.
  friend constexpr Percentage operator+(Percentage a, float fraction) { return Percentage(a._value01 + fraction); }
  friend constexpr Percentage operator-(Percentage a, float fraction) { return Percentage(a._value01 - fraction); }
  // Unwrapping `b` selects the float overload above; `a + b` would call this operator again
  // without end.
  friend constexpr Percentage operator+(Percentage a, Percentage b) { return a + b._value01; }
  friend constexpr Percentage operator-(Percentage a, Percentage b) { return a - b._value01; }
  friend constexpr bool operator==(Percentage a, Percentage b) { return sameValue(a._value01, b._value01); }

 private:
  /// In content: the fraction.
  void loadShorthand(const auto& content) { content.loadInto(_value01); }

  float _value01 = 0;
  AUTHORED_FIELDS(_value01);
};

}  // namespace brisk
