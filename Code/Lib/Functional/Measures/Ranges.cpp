/*
 * Draws from, interpolates and tests closed ranges of numbers, vectors and durations. The vector
 * and duration ranges build temporary float ranges, one for each axis or one in seconds, and leave
 * the work to them.
 */
#include "Code/Lib/Functional/Measures/Ranges.h"

#include <cstdint>

#include "Code/Lib/Functional/RNG.h"
#include "Engine/Core/Random.h"

namespace brisk {

static_assert(IRange<RangeInt, int> && IRange<RangeFloat, float> && IRange<RangeVector, Vector2> &&
              IRange<DurationRange, Duration>);

// The added 1 makes `max` reachable: 3..5 draws an offset from 0 to 2. In double, neither the
// difference nor the 1 can overflow an int.
int RangeInt::random() const { return min() + Random::range(0, math::toInt(static_cast<double>(max()) - min() + 1)); }

int RangeInt::randomRng(RNG::State& rng) const { return rng.nextInt(rng, min(), max()); }

int RangeInt::lerped(float t) const {
  return math::toInt(math::lerp(static_cast<float>(min()), static_cast<float>(max()), t));
}

bool RangeInt::inRangeSquared(int squareDistance) const {
  // An end of 50000 squares to 2500000000, too much for a 32-bit int. Squaring drops the sign, so
  // the ends are meant to be distances of 0 or more.
  return std::int64_t{min()} * min() <= squareDistance && squareDistance <= std::int64_t{max()} * max();
}

float RangeFloat::random() const { return Random::range(min(), max()); }

float RangeFloat::lerped(float t) const { return math::lerp(min(), max(), t); }

bool RangeFloat::inRangeSquared(float squareDistance) const {
  return minSqCached() <= squareDistance && squareDistance <= maxSqCached();
}

bool RangeFloat::inRange(Vector2 a, Vector2 b) const { return inRangeSquared((a - b).sqrMagnitude()); }

// In 10..20 the value 15 lies halfway, which gives 50 on 0..100.
float RangeFloat::remapClamped(float value, float newMin, float newMax) const {
  return math::lerpUnclamped(newMin, newMax, math::inverseLerp(min(), max(), value));
}

Vector2 RangeVector::random() const {
  const float x = axis(0).random();
  const float y = axis(1).random();
  return {x, y};
}

Vector2 RangeVector::lerped(float t) const { return lerp(min(), max(), t); }

// Hides the inherited test, which would compare whole vectors with `<=`.
bool RangeVector::inRange(Vector2 point) const { return axis(0).inRange(point.x) && axis(1).inRange(point.y); }

Duration DurationRange::random() const { return Duration(seconds().random()); }

Duration DurationRange::lerped(float t) const { return Duration(seconds().lerped(t)); }

}  // namespace brisk
