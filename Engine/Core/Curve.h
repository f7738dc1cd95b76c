#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Vector2.h"

namespace brisk {

/// Tangents are slopes, in value per unit of time; an infinite one makes its segment a step.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

/// A cubic curve through keyframes, level before the first and after the last. Without keys it is 0.
class Curve {
 public:
  Curve() = default;
  /// Sorts the keys by time.
  explicit Curve(std::vector<Keyframe> keys);

  static Curve linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
  static Curve easeInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
  static Curve constant(float value);
  /// Straight segments between (time, value) points.
  static Curve through(std::span<const Vector2> points);

  float evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return _keys; }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace brisk
