/*
 * Moves an obstacle one frame at a time towards a target, the unit or a point that sweeps over the
 * road, and turns it that way at a limited rate. It keeps no state between frames: the sweep
 * follows from the run's time alone.
 */
#include "Code/Runner/Obstacles/FollowData.h"

#include "Code/Frame/RoadCoordinates.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::runner {
namespace {

constexpr float sweepSeconds = 10;
constexpr float wanderSpeedShare = 0.5F;

Vector3 wanderTarget(Vector3 from, const FollowData::Surroundings& around) {
  // With a width of 4 the offset is -4 at 0 seconds, 0 at 5 and 2 at 7.5. At 10 it jumps back to
  // -4, and the obstacle walks there at its limited speed.
  const float sweep =
      Exts::remap(std::fmod(around.time, sweepSeconds), 0, sweepSeconds, -around.roadWidth, around.roadWidth);
  return RoadCoordinates::of(from, around.road).withOffset(sweep);
}

}  // namespace

void FollowData::move(SceneObject& obstacle, const Surroundings& around, float deltaTime) const {
  const Vector3 from = obstacle.position();
  const bool chases = distance(from, around.unitPosition) < _seeRange;
  const Vector3 target = chases ? around.unitPosition : wanderTarget(from, around);
  const float step = _moveSpeed * deltaTime * (chases ? 1 : wanderSpeedShare);
  obstacle.setPosition(Exts::withY(moveTowards(from, target, step), 0));

  // Taken from before the step, which gives the same heading, and still gives one when the step arrives.
  const Vector3 heading = Exts::withY(target - from, 0).normalized();
  // Already at the target there is no direction to face, so the old rotation stays.
  if (heading == Vector3::zero()) return;
  obstacle.setRotation(rotateTowards(obstacle.rotation(), Quaternion::lookRotation(heading), _rotateSpeed * deltaTime));
}

}  // namespace brisk::runner
