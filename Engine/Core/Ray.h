#pragma once

#include <optional>

#include "Engine/Core/Vector3.h"

namespace brisk {

struct Ray {
  Vector3 origin;
  /// Of length 1.
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

  constexpr Vector3 pointAt(float distance) const { return origin + direction * distance; }

  /// Nothing when the ray runs along the plane or away from it.
  std::optional<float> distanceToPlane(Vector3 pointOnPlane, Vector3 normal) const {
    const float approach = dot(direction, normal);
    if (approach == 0) return std::nullopt;
    const float distance = dot(pointOnPlane - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
  }
};

}  // namespace brisk
