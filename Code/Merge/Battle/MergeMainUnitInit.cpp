/*
 * Runs a single unit in battle. Each update() decides on an action (find a target, approach,
 * attack or wait), records the resulting state, and advances the shots that fly without effects.
 * Damage reaches other units through takeHit(), which lowers the health that isAlive() and the
 * battle's sums read. Effects are kept apart from the rules, so a battle without them still counts
 * damage.
 */
#include "Code/Merge/Battle/MergeMainUnitInit.h"

#include <algorithm>
#include <cmath>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/Kit/ParticlesController.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Renderer.h"

namespace brisk::merge {
namespace {

constexpr float meleeReach = 0.6F;
// Compared with squared distances, so the limit is about 31.6 units.
constexpr float farthestTargetSquared = 1000;
/// Spreads the choice among opponents at similar distances.
constexpr float targetScatter = 2;
constexpr float woundHeight = 0.5F;
/// Damage rises from above the unit's health bar, so that it neither passes behind the bar nor covers its badge.
constexpr float damageNumberHeight = 1.3F;
// Turned per call rather than per second: 180 calls make a full circle.
constexpr float danceDegreesPerStep = 2;

}  // namespace

// The random spread keeps equal units from striking in unison. With an authored interval of 1, the
// first attack becomes possible between 0.95 and 1.3 after `timeNow`.
MergeMainUnit::Init::Init(Handle<MergeMainUnit> backing, bool isEnemy,
                          DamageNumberVisual::SpawnDelegate showDamageNumber, float timeNow, bool playEffects)
    : _backing(backing),
      _isEnemy(isEnemy),
      _playEffects(playEffects),
      _showDamageNumber(std::move(showDamageNumber)),
      _maxHealth(static_cast<float>(backing->initialHealth())),
      _healthLeftRx(_maxHealth),
      _attackInterval(backing->attackInterval() * Random::range(0.95F, 1.05F)),
      _lastAttackTime(timeNow + Random::range(0.F, 0.25F)) {
  face(isEnemy ? Vector2::down() : Vector2::up());
  if (!isEnemy) return;
  for (const auto renderer : backing->_uniform) renderer->setSharedMaterial(backing->_enemyMaterial);
}

Health MergeMainUnit::Init::update(const Fighters& enemies, float timeNow, float deltaTime) {
  enter(decide(enemies, timeNow, deltaTime));
  // Runs whatever the state, so shots already in the air go on after their shooter has died.
  std::erase_if(_automationProjectiles, [](const Projectile& projectile) { return !projectile.fly(); });
  // The state is asked, not just the health, because a unit whose scene object is gone is dead
  // with health left.
  return {_state == State::Dead ? 0 : _healthLeftRx.value(), _maxHealth};
}

MergeMainUnit::State MergeMainUnit::Init::decide(const Fighters& enemies, float timeNow, float deltaTime) {
  if (!isAlive()) return State::Dead;
  Fighter target = _maybeTarget.lock();
  // A target is kept until it dies, even if another opponent comes closer.
  if (!target || !target->isAlive()) {
    target = findTarget(enemies);
    // Held weakly, since two fighters that target each other would otherwise keep each other in
    // memory.
    _maybeTarget = target;
  }
  if (!target) return State::Idle;

  const Vector2 toTarget = target->position().xz() - position().xz();
  const Vector2 direction = toTarget.normalized();
  face(direction);
  // Only melee units walk. Ranged ones shoot from where they stand.
  if (!_backing->isRanged() && toTarget.magnitude() >= meleeReach) {
    moveBy(Exts::withY(direction * deltaTime * (meleeMoveSpeed + speedBonus()), 0));
    return State::Moving;
  }
  if (timeNow - _lastAttackTime <= _attackInterval) return State::Idle;

  _lastAttackTime = timeNow;
  if (_backing->isRanged()) {
    shoot(target, deltaTime);
  } else {
    target->takeHit(_backing->damage());
  }
  animate("attacking");
  play(_backing->_attackSound);
  return State::Idle;
}

Fighter MergeMainUnit::Init::findTarget(const Fighters& enemies) const {
  Fighter nearest;
  float best = math::infinity;
  for (const Fighter& enemy : enemies) {
    if (!enemy->isAlive()) continue;
    // Each opponent's distance is shifted by a fresh random offset of up to 2, so opponents 3 and
    // 6 away may measure 5 and 4, and the farther one is chosen.
    const float squared =
        (position().xz() - enemy->position().xz() + Random::insideUnitCircle() * targetScatter).sqrMagnitude();
    if (squared >= best) continue;
    best = squared;
    nearest = enemy;
  }
  // With no living opponent `best` is still infinite, which also gives null.
  return best > farthestTargetSquared ? nullptr : nearest;
}

void MergeMainUnit::Init::shoot(const Fighter& target, float deltaTime) {
  const auto object = instantiate(_backing->_projectile, position(), Quaternion::identity());
  // Level 7 doubles the size. The cast keeps the fraction: level 3 gives about 1.43, where whole
  // numbers would give 1.
  object->setLocalScale(Vector3::one() * (1 + static_cast<float>(_backing->levelRequired()) / 7));
  const Projectile projectile{object, target, _backing->damage(), deltaTime * (projectileSpeed + speedBonus())};
  if (_playEffects) {
    // Tracked by the unit, which ties the flight to the unit's scene object.
    asDisposableTracker(*_backing).track(ASync::everyFrame([projectile] { return projectile.fly(); }));
  } else {
    _automationProjectiles.push_back(projectile);
  }
}

void MergeMainUnit::Init::takeHit(float damage) {
  const float before = _healthLeftRx.value();
  // Never below 0, so the number shown is the health really lost: a hit of 10 on a unit with 3
  // left shows 3.
  const float left = std::max(before - damage, 0.F);
  _healthLeftRx.set(left);
  if (!_playEffects) return;
  const Vector3 wound = Exts::withY(position().xz(), woundHeight);
  _showDamageNumber(before - left, Exts::withY(wound.xz(), damageNumberHeight),
                    Some::a(_isEnemy ? Color::red() : Color::green()));
  // A hit on a unit already at 0 ends here, so its death sound and particles do not play again.
  if (left == before) return;
  const bool survives = left > 0;
  if (survives) animate("gotHit");
  play(survives ? _backing->_gotHitSound : _backing->_diedSound);
  ParticlesController::instance().playOneTime(wound, survives ? _backing->_gotHitParticles : _backing->_diedParticles);
}

void MergeMainUnit::Init::won() const {
  // Called for the whole winning side, of which some may have fallen.
  if (!isAlive()) return;
  _backing->_animator->setFlag("won", true);
  const auto base = _backing->_baseTransform;
  base->setLocalRotation(base->localRotation() * Quaternion::euler(0, danceDegreesPerStep, 0));
}

Vector3 MergeMainUnit::Init::position() const { return _backing->owner().position(); }

void MergeMainUnit::Init::moveBy(Vector3 offset) const { _backing->owner().setPosition(position() + offset); }

void MergeMainUnit::Init::face(Vector2 direction) const {
  // Turns an angle measured from the x axis into a yaw measured from forward: up (0, 1) gives 0,
  // right (1, 0) gives 90, down (0, -1) gives 180.
  const float yaw = 90 - std::atan2(direction.y, direction.x) * math::radToDeg;
  _backing->_baseTransform->setRotation(Quaternion::euler(0, yaw, 0));
}

void MergeMainUnit::Init::enter(State state) {
  // The new state is stored in any case, but the animator is touched only on a change. The last
  // test matters because a unit also enters Dead when its scene object is gone.
  if (std::exchange(_state, state) == state || !_playEffects || !_backing) return;
  _backing->_animator->setFlag("moving", state == State::Moving);
  _backing->_animator->setFlag("dead", state == State::Dead);
}

// Levels 3, 4 and 5 give 0, 0.1 and 0.2, and level 6 starts again at 0.
float MergeMainUnit::Init::speedBonus() const { return 0.1F * static_cast<float>(_backing->levelRequired() % 3); }

void MergeMainUnit::Init::animate(std::string_view trigger) const {
  if (_playEffects) _backing->_animator->setTrigger(trigger);
}

void MergeMainUnit::Init::play(Handle<SingleSoundInfo> sound) const {
  // A unit may have no sound set for an event, and then stays silent.
  if (_playEffects && sound) sound->playForUI();
}

}  // namespace brisk::merge
