/*
 * Plans a whole rain of blocks in advance and then plays it back against the run's clock. The
 * constructor fills the list of drops with numbers, start times and spots. Each update moves every
 * drop through its stages, places its shadow and block, and removes those that are over. The boss
 * is beaten when the list is empty, so drops still waiting for their time keep the fight going.
 */
#include "Code/Tank/Bosses/DropperBoss.h"

#include <algorithm>
#include <cmath>

#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Random.h"

namespace brisk::tank {
namespace {

constexpr int firstAttempts = 50;
constexpr int attemptsPerLevel = 2;
/// Beyond it the schedule grows no longer. Its attempts then all start before the boss, so every one would drop at
/// once: a stored level far beyond play, such as a million, would make millions of blocks in one frame and freeze it.
constexpr int lastLevelOfMoreAttempts = 200;
constexpr float firstDelay = 5;
constexpr float firstInterval = 0.5f;
constexpr float levelsPerSecondLess = 100;
constexpr int spotsAhead = 15;
constexpr float halfBlock = 0.5f;
constexpr float leastSeconds = 0.5f;
constexpr float mostSeconds = 1.7f;

// Seconds after the shadow appears.
constexpr float fallsAfter = 2;
constexpr float landsAfter = 2.5f;
constexpr float fallHeight = 10;
constexpr float keptBeforeArena = 10;

}  // namespace

DropperBoss::DropperBoss(const Arena& arena) : _arena(arena) {
  const RunContext& run = arena.run;
  const float reach = run.maxTankWidthDist() - halfBlock;
  // At level 10 this is 0.5 - 0.1 = 0.4 seconds, with 50 + 2 * 10 = 70 attempts, so the last would
  // start 5 + 69 * 0.4 = 32.6 seconds into the fight.
  const float interval = firstInterval - static_cast<float>(run.level()) / levelsPerSecondLess;
  const int attempts = firstAttempts + attemptsPerLevel * std::min(run.level(), lastLevelOfMoreAttempts);
  for (int i = 0; i < attempts; ++i) {
    const float x = Random::range(-reach, reach);
    const Vector2 spot(x, static_cast<float>(Random::range(0, spotsAhead)));
    const float start = run.time + firstDelay + static_cast<float>(i) * interval;
    // An attempt whose spot is taken is given up, not moved, so there may be fewer drops than
    // attempts.
    if (!isTaken(spot, start)) _drops.push_back({arena.rollNumber(leastSeconds, mostSeconds), start, spot});
  }
}

bool DropperBoss::isTaken(Vector2 spot, float start) const {
  return std::any_of(_drops.begin(), _drops.end(), [=](const Drop& other) {
    // Two drops clash when they are less than half a block apart both ways and their times from
    // shadow to landing overlap.
    return std::abs(other.spot.x - spot.x) < halfBlock && std::abs(other.spot.y - spot.y) < halfBlock &&
           other.start <= start + landsAfter && other.start + landsAfter >= start;
  });
}

void DropperBoss::update() {
  for (Drop& drop : _drops) {
    advance(drop);
    place(drop);
  }
  std::erase_if(_drops, [](const Drop& drop) { return drop.stage == Stage::Over; });
}

void DropperBoss::advance(Drop& drop) const {
  const RunContext& run = _arena.run;
  // The checks run in sequence, so after a long frame one call can take a drop through several
  // stages.
  if (drop.stage == Stage::Scheduled && run.time >= drop.start) {
    drop.shadow = instantiate(run.backing._blockTemplateShadow, run.dfg().roadTr);
    run.ownedBySubLevel(drop.shadow);
    drop.stage = Stage::Shadow;
  }
  if (drop.stage == Stage::Shadow && run.time >= drop.start + fallsAfter) {
    // The block gets no collider while it is in the air; that is registered on landing.
    drop.block =
        _arena.blocks.spawnBlock(drop.spot + Vector2(0, run.traveled()), drop.number, {}, BlockField::Collider::Later);
    drop.stage = Stage::Falling;
  }
  if (drop.stage == Stage::Landed && !drop.block->hasEnded() &&
      drop.block->position().y < run.backing.bossThreshold() - keptBeforeArena) {
    drop.block->tracker.dispose();
  }
  // This comes before the landing check, so that a block that ended in the air never gets a
  // collider.
  if (drop.block && drop.block->hasEnded()) drop.stage = Stage::Over;
  if (drop.stage == Stage::Falling && run.time >= drop.start + landsAfter) {
    drop.stage = Stage::Landed;
    // Puts the block where it lands before its collider is registered there.
    place(drop);
    drop.block->registerCollider(run.physics2D);
  }
  // Relies on the order of the stages: both Landed and Over remove the shadow. The exchange
  // empties the handle, so that place() leaves the shadow alone afterwards.
  if (drop.stage >= Stage::Landed) Exts::destoySafe(std::exchange(drop.shadow, {}));
}

void DropperBoss::place(const Drop& drop) const {
  const RunContext& run = _arena.run;
  const float landsAt = drop.start + landsAfter;
  // Until it lands the drop keeps its distance ahead of the tank. Then the camera's way since the
  // landing is taken off: with a spot 6 ahead and a camera speed of 3, the tank is level with it 2
  // seconds later.
  const float z = drop.spot.y + run.traveled() - std::max(0.f, (run.time - landsAt) * run.cameraSpeed());
  if (drop.shadow) drop.shadow->setLocalPosition({drop.spot.x, 0, z});
  if (drop.stage == Stage::Falling || drop.stage == Stage::Landed) {
    const float height = Exts::remap(run.time, drop.start + fallsAfter, landsAt, fallHeight, 0);
    drop.block->backing->owner().setPosition({drop.spot.x, height, z});
  }
}

}  // namespace brisk::tank
