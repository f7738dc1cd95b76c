/*
 * Steps one enemy toward a target per call, unless it is already within reach. Fliers go in a
 * straight line, while walkers steer for the centre of the next cell of a stored path and slide
 * along obstacles. That path is renewed on some frames only and used up from its front.
 */
#include "Code/TopDown/Units/Follower.h"

#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Sliding.h"
#include "Engine/Core/Clock.h"

namespace brisk::topdown {
namespace {

constexpr float reach = 0.5F;
// With 5, the enemy of index 3 plans in frames 2, 7 and 12.
constexpr int framesBetweenPlans = 5;
constexpr float leastStep = 0.001F;

}  // namespace

bool Follower::follow(Vector2 target, float stride) {
  if ((target - _enemy->position()).sqrMagnitude() <= reach * reach) return true;
  if (_canFly) {
    doFollowingFlyUpdate(target, stride);
  } else {
    doFollowingUpdate(target, stride);
  }
  return false;
}

void Follower::moveTo(Vector2 point) const {
  _enemy->setPosition(_canFly ? point : slide(_enemy->arena(), *_enemy, _enemy->position(), point));
}

void Follower::doFollowingFlyUpdate(Vector2 target, float stride) const {
  moveTo(moveTowards(_enemy->position(), target, stride));
}

void Follower::doFollowingUpdate(Vector2 target, float stride) {
  // Neighbours plan in different frames.
  if ((Clock::frameCount() + _enemy->entityIdx()) % framesBetweenPlans == 0) plan(target);
  const Vector2 position = _enemy->position();
  // Arriving in the front cell only drops it; the move toward what follows waits for the next
  // call.
  if (!_path.empty() && _path.front() == grid::cellOf(position)) return _path.pop_front();

  const Vector2 next = moveTowards(position, _path.empty() ? target : grid::centerOf(_path.front()), stride);
  const Vector2 step = next - position;
  // A frame's step is itself too short to count as a facing.
  _enemy->update(step.normalized());
  if (std::abs(step.x) > leastStep || std::abs(step.y) > leastStep) moveTo(next);
}

void Follower::plan(Vector2 target) {
  const auto result =
      _enemy->arena().level->pathfind(grid::cellOf(_enemy->position()), grid::cellOf(target), _path, false);
  // With an empty path the walker heads straight for the target, and slide alone stops it.
  if (result == TopDownGameLevel::PathfindResult::Error) _path.clear();
}

}  // namespace brisk::topdown
