#include "Code/Tank/Player/Friends.h"

#include <cmath>

#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Tank/Blocks/BlockField.h"
#include "Code/Tank/Guns/Projectiles.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"

namespace brisk::tank {
namespace {

// The rules of how a friend drives. Lengths are road units, where a block is 1 wide; a lane's score is in the same
// units, as a lane one unit farther to the side scores one less.

/// How fast a friend slides sideways to the lane that it chose, in units a second: slow enough to read as driving.
constexpr float steeringSpeed = 3;
/// They bob between level with the tank and twice this far behind it.
constexpr float lag = 0.5f;
/// A friend chooses its lane once in this many frames, since a choice asks two boxes of the field for each lane; the
/// choices of friends one apart in the list are this many frames apart, so that no two choose in the same frame.
constexpr int framesPerChoice = 15;
constexpr int framesBetweenFriends = 4;

/// How far apart the lanes that a friend weighs are: a quarter of a block, so that it finds a gap beside a block to
/// within that.
constexpr float laneStep = 0.25f;
/// How far along the road each look ahead reaches, and where the two end: the near one from 0.5 behind the friend
/// to 7.5 ahead, as wide as a friend (0.3) with a margin on each side, finds the blocks that it would run into; the
/// far one, from 3.5 to 11.5 ahead and a line thin enough to be one lane, finds a block for its rifle.
constexpr float probeLength = 8;
constexpr float nearFront = 8;
constexpr float nearWidth = 0.5f;
constexpr float farFront = 16;
constexpr float farWidth = 0.05f;
/// What a block close ahead takes from a lane's score: more than any lane gains over another on a road up to 12 wide
/// (half the road of steering, the road's width for a block far ahead and 1 for each of two other friends), so a friend
/// always leaves a lane that would crash it for a free one.
constexpr float blockedPenalty = 20;
/// A lane is crowded by each other friend whose middle is nearer than this, which costs the lane 1: a friend's width
/// (0.3) and a margin, so that two friends keep out of each other's way.
constexpr float elbowRoom = 0.4f;

}  // namespace

void Friends::update() {
  matchLevel();
  for (int i = 0; i < count(); ++i) {
    Friend& driver = _friendInstances[static_cast<std::size_t>(i)];
    drive(driver, i);
    _projectiles.updateAttackStateMachine(driver.tank->owner(), {}, driver.schedule);
    crashIfBlocked(driver);
  }
  std::erase_if(_friendInstances, [](const Friend& driver) { return !driver.tank; });
}

void Friends::matchLevel() {
  const int wanted = static_cast<int>(_run.levels.friendCount);
  while (count() < wanted) {
    const Vector3 beside = _run.tankPosition();
    const auto tank = instantiate(_run.backing._friendTemplate, beside, Quaternion::identity(), _run.dfg().roadTr);
    _friendInstances.push_back({tank, {_run.time, _run.time}, beside.x});
  }
  for (; count() > wanted; _friendInstances.pop_back()) blowUp(_friendInstances.back());
}

void Friends::drive(Friend& driver, int index) const {
  driver.tank->update({}, true);
  const Vector2 from = driver.tank->owner().position().xz();
  const float edge = _run.roadWidth() / 2;
  Vector3 to = _run.tankPosition();
  to.x = math::clamp(math::moveTowards(from.x, driver.targetX, steeringSpeed * Clock::deltaTime()), -edge, edge);
  to.z -= lag + lag * std::sin(_run.time + static_cast<float>(index));
  driver.tank->owner().setPosition(to);
  if ((Clock::frameCount() + framesBetweenFriends * index) % framesPerChoice == 0) {
    driver.targetX = chooseLane(driver, from);
  }
}

void Friends::crashIfBlocked(Friend& driver) const {
  const auto box = driver.tank->collider();
  SimpleBlock::Init* block = _blocks.firstInBox(box->center(), box->size());
  if (!block) return;
  _blocks.smash(*block);
  blowUp(driver);
  lowerLevel(_run.levels.friendCount);
}

void Friends::blowUp(Friend& driver) const {
  SceneObject& wreck = std::exchange(driver.tank, {})->owner();
  _run.feedback.crash(wreck.position().xz());
  wreck.destroy();
}

float Friends::chooseLane(const Friend& driver, Vector2 from) const {
  const float edge = _run.roadWidth() / 2;
  float lane = driver.targetX;
  float bestScore = -math::infinity;
  const auto consider = [&](float offset) {
    const float score = scoreOfLane(driver, from, offset);
    if (score <= bestScore) return;
    bestScore = score;
    lane = from.x + offset;
  };
  for (float offset = 0; offset < edge; offset += laneStep) {
    if (from.x + offset < edge) consider(offset);
    if (from.x - offset > -edge) consider(-offset);
  }
  return lane;
}

/// The best lane is near, clear for now, has something to shoot at farther on, and no other friend in it.
float Friends::scoreOfLane(const Friend& driver, Vector2 from, float offset) const {
  float score = -std::abs(offset);
  if (testIfBoxIsInFront(offset, nearFront, nearWidth, from)) score -= blockedPenalty;
  if (testIfBoxIsInFront(offset, farFront, farWidth, from)) score += _run.roadWidth();
  for (const Friend& other : _friendInstances) {
    if (&other == &driver || !other.tank) continue;
    if (std::abs(other.tank->owner().position().x - (from.x + offset)) < elbowRoom) score -= 1;
  }
  return score;
}

bool Friends::testIfBoxIsInFront(float offset, float front, float rayWidth, Vector2 from) const {
  return _blocks.firstInBox(from + Vector2(offset, front / 2 - lag), {rayWidth, probeLength}) != nullptr;
}

}  // namespace brisk::tank
