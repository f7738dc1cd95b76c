#pragma once

#include <optional>

#include "Engine/Core/Ray.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Collider;

struct RayHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// Queries of the 3D world of colliders.
class Physics {
 public:
  /// The nearest enabled collider along `ray`, triggers included, with everything where it is at this moment.
  static std::optional<RayHit> raycast(const Ray& ray, float maxDistance = 1000);
};

}  // namespace brisk
