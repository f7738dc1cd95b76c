#pragma once

#include "Engine/Core/Vector3.h"

namespace brisk {

class RoadPoints;

/// Where a point of the world lies, measured from the nearest point of a road's centre line.
struct RoadCoordinates {
  static RoadCoordinates of(Vector3 point, const RoadPoints& road);

  /// The same point, moved across the road to another `offset`.
  Vector3 withOffset(float wanted) const { return point + normal * (wanted - offset); }

  Vector3 point;
  float distance = 0;
  /// Toward the normal, which is to the left.
  float offset = 0;
  Vector3 normal;
};

}  // namespace brisk
