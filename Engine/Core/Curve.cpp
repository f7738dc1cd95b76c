/*
 * Builds curves from keys or points and evaluates them one segment at a time. Each way of building
 * sorts the keys by time, before `evaluate` looks for the segment around a given time.
 */
#include "Engine/Core/Curve.h"

#include <array>
#include <utility>

#include "Engine/Core/KeySegment.h"

namespace brisk {

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { sortByTime(_keys); }

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
  return through(std::array{Vector2{startTime, startValue}, Vector2{endTime, endValue}});
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
  // Both keys keep tangents of 0, which makes the curve leave and arrive level.
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::constant(float value) { return linear(0, value, 1, value); }

Curve Curve::through(std::span<const Vector2> points) {
  Curve curve;
  for (const Vector2 point : points) curve._keys.push_back({point.x, point.y});
  sortByTime(curve._keys);
  for (size_t i = 1; i < curve._keys.size(); ++i) {
    Keyframe& from = curve._keys[i - 1];
    Keyframe& to = curve._keys[i];
    // Points at the same time would divide by zero, so no slope is set between them.
    if (to.time > from.time) from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
  }
  return curve;
}

float Curve::evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto [from, to, t] = segmentAt(_keys, time);
  // A step holds the earlier key's value; calculating with an infinite tangent could give NaN.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  // The Hermite cubic as a straight line plus a bulge, so that straight and level segments come out exact.
  const float duration = to.time - from.time;
  const float rise = to.value - from.value;
  // An ease from 0 to 1 at t = 0.25 has a bulge of 0.75 * -1 - 0.25 * -1 = -0.5, and the result is
  // 0.25 - 0.1875 * 0.5 = 0.15625.
  const float bulge = (1 - t) * (from.outTangent * duration - rise) - t * (to.inTangent * duration - rise);
  return from.value + rise * t + t * (1 - t) * bulge;
}

}  // namespace brisk
