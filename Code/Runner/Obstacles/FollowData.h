#pragma once

#include "Code/Economy/Quantities.h"
#include "Engine/Core/Vector3.h"

namespace brisk {
class RoadPoints;
class SceneObject;
}  // namespace brisk

namespace brisk::runner {

/// Makes an obstacle chase the unit while that is near, and otherwise wander across the road at half speed.
class FollowData {
 public:
  struct Surroundings {
    const RoadPoints& road;
    float roadWidth;
    Vector3 unitPosition;
    /// The run's, in seconds.
    float time;
  };

  void move(SceneObject& obstacle, const Surroundings& around, float deltaTime) const;

 private:
  float _moveSpeed = 0;
  float _seeRange = 0;
  /// Degrees a second.
  float _rotateSpeed = 0;
  AUTHORED_FIELDS(quantity<quantities::Speed>(_moveSpeed), _seeRange, _rotateSpeed);
};

}  // namespace brisk::runner
