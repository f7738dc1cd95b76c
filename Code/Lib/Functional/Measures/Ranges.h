#pragma once

#include <concepts>

#include "Code/Lib/Functional/Measures/Duration.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

namespace RNG {
class State;
}

/// A closed interval. `random` draws from the game's shared generator, and `lerped` holds `t` to 0..1.
template <class Range, class A>
concept IRange = requires(const Range& range, A value, float t) {
  { range.min() } -> std::same_as<A>;
  { range.max() } -> std::same_as<A>;
  { range.random() } -> std::same_as<A>;
  { range.lerped(t) } -> std::same_as<A>;
  { range.inRange(value) } -> std::same_as<bool>;
};

/// The two ends of a range, both included. Nothing requires that they are in order.
template <class A>
class RangeEnds {
 public:
  using value_type = A;

  constexpr RangeEnds() = default;
  constexpr RangeEnds(A min, A max) : _min(min), _max(max) {}

  constexpr A min() const { return _min; }
  constexpr A max() const { return _max; }
  constexpr void setMin(A min) { _min = min; }
  constexpr void setMax(A max) { _max = max; }

  constexpr bool inRange(A value) const { return _min <= value && value <= _max; }

  friend constexpr bool operator==(const RangeEnds& a, const RangeEnds& b) {
    return sameValue(a._min, b._min) && sameValue(a._max, b._max);
  }

 private:
  /// In content: `[min, max]`, or one number for both.
  void loadShorthand(const auto& content) {
    const bool isPair = content.isList();
    (isPair ? content.items(2).front() : content).loadInto(_min);
    (isPair ? content.items(2).back() : content).loadInto(_max);
  }

  A _min{};
  A _max{};
  AUTHORED_FIELDS(_min, _max);
};

class RangeInt : public RangeEnds<int> {
 public:
  using RangeEnds::RangeEnds;
  constexpr explicit RangeInt(int both) : RangeEnds(both, both) {}

  int random() const;
  /// Advances `rng`. Unlike in `random`, `max` is excluded.
  int randomRng(RNG::State& rng) const;
  /// Truncated toward zero.
  int lerped(float t) const;
  bool inRangeSquared(int squareDistance) const;
};

class RangeFloat : public RangeEnds<float> {
 public:
  using RangeEnds::inRange;
  using RangeEnds::RangeEnds;

  float random() const;
  float lerped(float t) const;

  constexpr float minSqCached() const { return min() * min(); }
  constexpr float maxSqCached() const { return max() * max(); }
  bool inRangeSquared(float squareDistance) const;
  /// Whether the distance between two points is in the range.
  bool inRange(Vector2 a, Vector2 b) const;

  /// Carries `value` from this range onto another. A range of no width gives `newMin`.
  float remapClamped(float value, float newMin, float newMax) const;
};

class RangeVector : public RangeEnds<Vector2> {
 public:
  using RangeEnds::RangeEnds;

  Vector2 random() const;
  Vector2 lerped(float t) const;
  bool inRange(Vector2 point) const;

 private:
  RangeFloat axis(int index) const { return {min()[index], max()[index]}; }
};

class DurationRange : public RangeEnds<Duration> {
 public:
  using RangeEnds::RangeEnds;

  Duration random() const;
  Duration lerped(float t) const;

 private:
  RangeFloat seconds() const { return {min().totalSeconds(), max().totalSeconds()}; }
};

}  // namespace brisk
