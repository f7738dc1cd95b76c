/*
 * Fires the guns of all shooters and carries their projectiles until they hit something, leave or
 * expire. A shooter's schedule decides which shots are due; each becomes one or more flights, with
 * an object taken from a pool. On every fixed step the flights hit the blocks in their path and
 * then move, bouncing off the walls or ending there. A flight that is done is only marked, and
 * goes back to its pool after the loop, so that nothing is erased from the list while it is being
 * walked.
 */
#include "Code/Tank/Guns/Projectiles.h"

#include <algorithm>
#include <array>

#include "Code/Frame/SimpleProjectile.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Tank/Blocks/BlockField.h"
#include "Code/Tank/Guns/GunTable.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Random.h"

namespace brisk::tank {
namespace {

constexpr float launchHeight = 0.15f;
constexpr float wallLength = 99999;

Vector2 turned(Vector2 direction, float degrees) {
  return (Quaternion::angleAxis(degrees, Vector3::up()) * Exts::withY(direction, 0)).xz();
}

/// A blast is strongest along the outline of a block-sized square, where the centre of the block that was hit lies.
float blastShare(Vector2 blast, float radius, Vector2 block) {
  constexpr std::array<Vector2, 4> corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  float nearest = math::infinity;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 next = corners[(i + 1) % corners.size()];
    // Measures to the four sides of a unit square around the blast. A blast in the middle of a
    // block's near face has that block's centre on its far side, at distance 0.
    nearest = std::min(nearest, Exts::minDistancePointToLineSegment(block, blast + corners[i], blast + next));
  }
  // With radius 1, the block that was hit takes the full share and its neighbour, one unit to the
  // side, half. The radius must be above 0, which maybeExplode() ensures.
  return math::clamp01(1 - nearest / radius);
}

Option<Vector2> wallCrossing(Vector2 from, Vector2 to, float wallX) {
  return Exts::getLineSegmentsIntersection(from, to, {wallX, 0}, {wallX, wallLength});
}

}  // namespace

Projectiles::Projectiles(RunContext& run, BlockField& blocks)
    : _run(run),
      _blocks(blocks),
      _projectilesPools([this](Handle<SimpleProjectile> original) { return makePool(original); }) {
  ASync::instance().onFixedStep().subscribe(run.mainTracker(), [this](float deltaTime) { step(deltaTime); });
  run.subLevel.subscribe(run.mainTracker(), [this] {
    // Flights are cut off without a blast when the sub-level changes, so none carries over into
    // the next.
    for (Flight& flight : _flights) flight.hasEnded = true;
    recycleEnded();
  });
}

// Objects rest in the pool switched off; launch() switches them on once they are in place.
Projectiles::Pool Projectiles::makePool(Handle<SimpleProjectile> original) const {
  const auto deactivate = [](Handle<SimpleProjectile> projectile) { projectile->owner().setActive(false); };
  return Pool([original, road = _run.dfg().roadTr] { return instantiate(original, road); }, deactivate, deactivate);
}

// The schedule holds the shooter's clocks, so every shooter needs its own, kept from call to call.
// Offsets and angles follow the way the shooter faces.
void Projectiles::updateAttackStateMachine(const SceneObject& shooter, const UpgradeLevels& levels,
                                           FireSchedule& schedule) {
  const auto shoot = [&](const MainShootData& shot, Option<GunTypeUpgradeType> gun) {
    const Vector2 forward = shooter.forward().xz();
    const Vector2 origin =
        shooter.position().xz() + shot.offsetToFront * forward + shot.offsetToSide * shooter.right().xz();
    spawnProjectiles(origin, turned(forward, shot.angle), gun);
  };
  const auto shootMain = [&](const MainShootData& shot) {
    shoot(shot, Some::a(levels.gunType));
    // A burst from several barrels in one frame makes a single sound.
    _run.feedback.playOncePerFrame(_run.backing.*gunOf(levels.gunType).projectilesShotSound);
  };
  schedule.attackStateMachine(_run.time, levels, _run.firepower().rates(levels.gunType), shootMain,
                              [&](const MainShootData& shot) { shoot(shot, None); });
}

void Projectiles::spawnProjectiles(Vector2 origin, Vector2 moveVectorNormalized, Option<GunTypeUpgradeType> isMain) {
  // A shot without a gun comes from a drone: it flies like a Rifle's but without spread, with its
  // own template and damage.
  const GunTypeUpgradeType type = isMain.getOrElse(GunTypeUpgradeType::Rifle);
  const Gun& gun = gunOf(type);
  const float spread = isMain ? gun.spreadDeg : 0;
  // Flights keep the address of their pool, so the collection of pools must not move them when it
  // grows.
  Pool& pool =
      _projectilesPools.get(isMain ? _run.backing._projectileTemplates[type] : _run.backing._droneProjectileTemplate);
  for (int i = 0; i < gun.projectilesPerShot; ++i) {
    // The new flight is used at once, as the next one added may move the list.
    launch(_flights.emplace_back(Flight{
        .projectile = pool.get(),
        .pool = &pool,
        .type = type,
        .isMain = isMain.isSome(),
        .origin = origin,
        .direction = turned(moveVectorNormalized, Random::range(-spread, spread)).normalized(),
        .ricoshetsLeft = static_cast<int>(_run.levels.ricoshetCount),
        .timeSpawned = _run.time,
        .lifetime = gun.projectileLifetimeMulti * (2 * _run.rangeSee() / gun.projectilesSpeed),
    }));
  }
}

void Projectiles::launch(const Flight& flight) const {
  SceneObject& object = flight.projectile->owner();
  object.setLocalPosition(Exts::withY(flight.origin, launchHeight));
  // A pooled object may still have the width at which its last flight ended, so it is set back to
  // the starting size.
  if (gunOf(flight.type).projectileResizesItself) {
    object.setLocalScale(Vector3::one() * gunOf(_run.levels.gunType).projectileSize(0));
  }
  object.setActive(true);
  flight.projectile->start(_run.physics2D);
  flight.projectile->face(Exts::withY(flight.direction, 0));
  _run.feedback.muzzleFlash(flight.type, object.position(), flight.direction);
}

void Projectiles::step(float deltaTime) {
  const bool isPlaying = _run.isPlaying();
  for (Flight& flight : _flights) {
    if (isPlaying) fly(flight, deltaTime);
    // Checked even while the run is not playing, when flights stand still. An explosive projectile
    // goes off where its time runs out.
    if (_run.time - flight.timeSpawned > flight.lifetime) {
      maybeExplode(flight, flight.projectile->owner().position().xz());
      flight.hasEnded = true;
    }
  }
  recycleEnded();
}

void Projectiles::fly(Flight& flight, float deltaTime) {
  const Vector2 from = flight.projectile->owner().position().xz();
  const float stride = gunOf(flight.type).projectilesSpeed * deltaTime;
  // Tests the whole stride before moving, so fast shots do not jump over blocks: at speed 1000 a
  // step of 0.02 seconds covers 20 units.
  hitBlocks(flight, from, from + flight.direction * stride);
  moveWithinWalls(flight, from, stride);
}

void Projectiles::hitBlocks(Flight& flight, Vector2 from, Vector2 to) {
  const Gun& gun = gunOf(flight.type);
  const float flown = distance(flight.origin, from);
  // The shots of drones and friends are as wide as those of the tank's present gun.
  const float size = gunOf(_run.levels.gunType).projectileSize(flown);
  if (gun.projectileResizesItself) flight.projectile->owner().setLocalScale(Vector3::one() * size);

  // A block that is reported several times is hit several times; the damage estimate counts on that.
  ScratchList<std::pair<float, SimpleBlock::Init*>> hits;
  const auto insertByDistance = [&](SimpleBlock::Init& block) {
    const float away = (block.position() - from).sqrMagnitude();
    // Keeps the hits sorted, nearest first, so that a shot that does not pierce stops at the first
    // block in its way. Squared distances are enough for the order.
    hits->emplace(std::find_if(hits.begin(), hits.end(), [=](const auto& hit) { return hit.first > away; }), away,
                  &block);
  };
  // The band is tested along its two edges, half the width to either side of the path.
  const Vector2 toEdge = flight.direction.perpendicular() * (size / 2);
  _blocks.forEachOnLine(from + toEdge, to + toEdge, insertByDistance);
  _blocks.forEachOnLine(from - toEdge, to - toEdge, insertByDistance);

  for (const auto& [away, block] : hits) {
    // The blast is centred on the side that faces the tank, which is the position blastShare() is
    // built around.
    const Vector2 nearFace = block->position() - Vector2(0, block->backing->collider()->size().y / 2);
    // For an explosive gun the blast does the damage, so the direct hit is skipped.
    if (maybeExplode(flight, nearFace)) continue;
    hurt(*block, damageOf(flight, flown));
    if (gun.projectilesPierce) continue;
    flight.hasEnded = true;
    break;
  }
}

void Projectiles::moveWithinWalls(Flight& flight, Vector2 from, float stride) {
  Vector2 to = from + flight.direction * stride;
  const float wallX = _run.maxTankWidthDist() / 2;
  if (const Option<Vector2> wall = wallCrossing(from, to, -wallX) | wallCrossing(from, to, wallX)) {
    if (flight.ricoshetsLeft < 1 && !gunOf(flight.type).projectileAlwaysBounces) {
      maybeExplode(flight, from);
      flight.hasEnded = true;
      return;
    }
    // A gun that always bounces may take this below zero, which does no harm because its flag is
    // tested as well.
    --flight.ricoshetsLeft;
    flight.direction.x = -flight.direction.x;
    // The rest of the stride is flown in the mirrored direction: if the wall comes after 0.4 of a
    // stride of 1, the remaining 0.6 leads away from it.
    to = *wall + (stride - distance(*wall, from)) * flight.direction;
  }
  flight.projectile->owner().setPosition(Exts::withY(to, 0));
}

bool Projectiles::maybeExplode(Flight& flight, Vector2 at) {
  const float radius = gunOf(flight.type).explosionRange;
  // The answer tells hitBlocks() whether the blast took the place of a direct hit.
  if (radius <= 0) return false;
  _run.feedback.explosion(flight.type, at);
  // Damage is taken at distance 0, so only the distance from the blast weakens it.
  const float damage = damageOf(flight, 0);
  _blocks.forEachInCircle(
      at, radius, [&](SimpleBlock::Init& block) { hurt(block, blastShare(at, radius, block.position()) * damage); });
  flight.hasEnded = true;
  return true;
}

float Projectiles::damageOf(const Flight& flight, float flown) const {
  return flight.isMain ? _run.firepower().damage(flown, flight.type) : _run.firepower().droneDamage();
}

void Projectiles::hurt(SimpleBlock::Init& block, float damage) {
  _blocks.damage(block, damage);
  _run.feedback.playOncePerFrame(_run.backing._blockHitSound, Some::a(SoundPosition(block.backing->sceneObject())));
}

void Projectiles::recycleEnded() {
  std::erase_if(_flights, [](const Flight& flight) {
    // The predicate runs exactly once for each flight, so every projectile is released once, just
    // as its flight leaves the list.
    if (flight.hasEnded) flight.pool->release(flight.projectile);
    return flight.hasEnded;
  });
}

}  // namespace brisk::tank
