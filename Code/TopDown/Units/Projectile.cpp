/*
 * Flies one shot frame by frame, finds what it hits and deals its damage. A call of fly moves a
 * lobbed shot toward the player and others straight ahead, then places the scene object and, if
 * the flight has ended, sets off the blast. A gun with a blast does no damage by contact, so the
 * two never add up. Hits are tested in the plane; height is for show.
 */
#include "Code/TopDown/Units/Projectile.h"

#include <algorithm>
#include <utility>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/TopDown/Levels/TileVisual.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Feedback.h"
#include "Code/TopDown/Units/Fighter.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

constexpr float muzzleDistance = 0.5F;
constexpr float playerRadius = 0.3F;
/// Over which the height curve of the player's shots runs.
constexpr float playerShotRange = 10;

// Sets the duration at launch. For an enemy's shot, a player 6 units away at speed 3 makes 2
// seconds.
float rangeOf(const Volley& volley, const Arena& arena) {
  if (volley.kind == Volley::Kind::ByPlayer) return playerShotRange;
  return distance(volley.shooter->position(), arena.player->position());
}

}  // namespace

// Members initialise in the order of their declaration, so _volley must stay ahead of _origin,
// _duration and _ricochetsLeft, which are built from it.
Projectile::Projectile(const Arena& arena, Volley volley, Handle<SceneObject> object, Vector2 direction)
    : _volley(std::move(volley)),
      _object(object),
      _origin(_volley.shooter->position()),
      _position(_origin + direction * muzzleDistance),
      _direction(direction),
      _startTime(arena.clock.now()),
      _duration(rangeOf(_volley, arena) / _volley.speed),
      _ricochetsLeft(_volley.ricochets) {
  // Placed before it is made active, so that it does not appear where it last stood.
  show(0);
  object->setActive(true);
}

bool Projectile::fly(const Arena& arena, float deltaTime) {
  const float progress = Exts::remap(arena.clock.now(), _startTime, _startTime + _duration, 0, 1);
  const Flight flight =
      _volley.kind == Volley::Kind::Lobbed ? flyLobbed(arena, progress) : flyStraight(arena, deltaTime);
  show(progress);
  if (flight == Flight::Ends && hasBlast()) blast(arena);
  return flight == Flight::GoesOn;
}

Projectile::Flight Projectile::flyLobbed(const Arena& arena, float progress) {
  // The end point is the player's present position, so the course bends as the player moves, while
  // the landing time stays as set at launch.
  _direction = (arena.player->position() - _origin).normalized();
  _position = lerp(_origin, arena.player->position(), progress);
  if (progress < 1) return Flight::GoesOn;
  playAt(_position, _volley.gun->_projectileLandSound);
  if (hitsPlayerDirectly(arena)) arena.player->damage(_volley.damage);
  return Flight::Ends;
}

Projectile::Flight Projectile::flyStraight(const Arena& arena, float deltaTime) {
  // The first step would carry it past an enemy who stands on top of the hero.
  if (std::exchange(_isAtMuzzle, false) && hitsAtMuzzle(arena)) return Flight::Ends;
  const Vector2 previousPosition = _position;
  _position += _direction * _volley.speed * deltaTime;
  // The player is tested here by distance, since strikes turns down every shot but the hero's.
  if (_volley.kind == Volley::Kind::ByEnemy && hitsPlayerDirectly(arena)) {
    arena.player->damage(_volley.damage);
    return Flight::Ends;
  }
  if (hitTest(arena, previousPosition) == Flight::Ends) return Flight::Ends;
  // A position that clamping would change lies outside the level, which ends the shot.
  return arena.level->clamp(_position) == _position ? Flight::GoesOn : Flight::Ends;
}

// What answers None is flown through: tiles under a shot that crosses walls, tiles that do not
// block, and whatever strikes turns down. With one ricochet left, the first blocking tile turns
// the shot and the second ends it.
Projectile::Flight Projectile::hitTest(const Arena& arena, Vector2 previousPosition) {
  const auto touch = [&](const IPhysics2DBoxColliderData& hit) -> Option<Flight> {
    if (const auto* tile = hit.callbackParent().as<TileVisual::Init>()) {
      if (_volley.gun->_projectilesCanFly || !tile->backing()->blocksProjectiles()) return None;
      if (_ricochetsLeft <= 0) return Some::a(Flight::Ends);
      ricochetOff(tile->backing()->owner().position().xz());
      // Still touching the wall in the next frame would count as a second contact.
      _position = previousPosition;
      return Some::a(Flight::GoesOn);
    }
    return Some::opt(strikes(arena, hit), Flight::Ends);
  };
  return arena.p2d.circleCast(_position, TopDownGameLevel::shotRadius, touch).getOrElse(Flight::GoesOn);
}

bool Projectile::hitsAtMuzzle(const Arena& arena) const {
  const auto touch = [&](const IPhysics2DBoxColliderData& hit) { return Some::opt(strikes(arena, hit), true); };
  return arena.p2d.circleCast(_position, TopDownGameLevel::shotRadius, touch).isSome();
}

bool Projectile::strikes(const Arena& arena, const IPhysics2DBoxColliderData& hit) const {
  auto* target = hit.callbackParent().as<Fighter>();
  if (_volley.kind != Volley::Kind::ByPlayer || !target || target == arena.player) return false;
  // With a blast the shot just stops here, and fly deals the damage through blast.
  if (!hasBlast()) target->damage(_volley.damage);
  return true;
}

void Projectile::ricochetOff(Vector2 tileCenter) {
  --_ricochetsLeft;
  const Vector2 away = (_position - tileCenter).normalized();
  const Vector2 alongFace = std::abs(away.x) > std::abs(away.y) ? Vector2::up() : Vector2::right();
  _direction = reflect(away, alongFace).normalized();
}

bool Projectile::hitsPlayerDirectly(const Arena& arena) const {
  return !hasBlast() && distance(_position, arena.player->position()) <= playerRadius;
}

void Projectile::blast(const Arena& arena) const {
  const float reach = _volley.gun->_aoeRadius;
  // The first one that it reaches takes it all.
  arena.p2d.circleCast(_position, reach, [&](const IPhysics2DBoxColliderData& hit) -> Option<bool> {
    auto* target = hit.callbackParent().as<Fighter>();
    if (!target || target == _volley.shooter) return None;
    // Damage falls off linearly toward the edge: with reach 2 and a box centre 0.5 away, three
    // quarters remain. The circle can touch a box whose centre lies beyond reach, where the
    // maximum keeps the damage from turning negative.
    target->damage(_volley.damage * std::max(0.F, 1 - distance(_position, hit.center()) / reach));
    return Some::a(true);
  });
}

void Projectile::show(float progress) const {
  _object->setPosition(Exts::withY(_position, _volley.gun->_projectileHeightEase.ease()(progress)));
  turnToward(_object, _direction);
}

}  // namespace brisk::topdown
