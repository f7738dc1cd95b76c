#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace brisk::math {

/// The smallest positive float: a test against it means "is not zero".
inline constexpr float epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;

/// Unlike `std::clamp` this is defined for crossed limits: `min` is tested first.
template <class T>
constexpr T clamp(T value, T min, T max) {
  if (value < min) return min;
  return value > max ? max : value;
}
constexpr float clamp01(float value) { return clamp(value, 0.f, 1.f); }

/// Zero counts as positive.
constexpr float sign(float value) { return value >= 0 ? 1.f : -1.f; }

constexpr float lerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float lerp(float from, float to, float t) { return lerpUnclamped(from, to, clamp01(t)); }

/// Where `value` lies between the two ends, in 0..1; 0 when the ends are equal.
constexpr float inverseLerp(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}

constexpr float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  return lerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float moveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + sign(target - current) * maxDelta;
}

/// Equal to about six significant digits.
inline bool approximately(float a, float b) {
  return std::abs(b - a) < std::fmax(1e-6f * std::fmax(std::abs(a), std::abs(b)), epsilon * 8);
}

/// Wraps `value` into 0..length, negative values too.
inline float repeat(float value, float length) {
  return clamp(value - std::floor(value / length) * length, 0.f, length);
}

inline float pingPong(float value, float length) { return length - std::abs(repeat(value, length * 2) - length); }

/// The shortest turn between two headings, in degrees above -180 and up to 180.
inline float deltaAngle(float from, float to) {
  const float turn = repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
inline float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

/// Truncates toward zero; a value out of range gives the nearest limit and NaN gives 0.
template <class Integer>
constexpr Integer saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
  return value < 0 ? Limits::min() : 0;
}
constexpr int toInt(double value) { return saturate<int>(value); }
/// A value beyond the range of a float gives the infinity of its sign, as float arithmetic would.
constexpr float toFloat(double value) {
  if (value > std::numeric_limits<float>::max()) return infinity;
  return value < std::numeric_limits<float>::lowest() ? -infinity : static_cast<float>(value);
}
constexpr int64_t toLong(double value) { return saturate<int64_t>(value); }
inline int floorToInt(double value) { return toInt(std::floor(value)); }
inline int ceilToInt(double value) { return toInt(std::ceil(value)); }

/// Halves go to the even neighbour.
inline float round(float value) { return std::nearbyint(value); }
/// Halves go to the even neighbour.
inline int roundToInt(double value) { return toInt(std::nearbyint(value)); }

}  // namespace brisk::math
