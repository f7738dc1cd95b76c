/*
 * Makes an enemy fire volleys at a fixed interval from where it stands. Each frame of the arena's
 * clock runs one step, which fires if the interval has passed and then updates the enemy. The
 * volley is put together once, at the start, so its damage and speed stay the same for that enemy.
 */
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/TopDownGameEnemyUnitInit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

/// Stands still and fires.
class Shooter final : public TopDownGameEnemyUnit::IBehaviour, public Gun {
 public:
  void init(TopDownGameEnemyUnit::Init& enemy) const override {
    // The time of the last attack lives in the closure, because the behaviour is const and holds
    // only settings.
    auto step = [this, &enemy, volley = volleyOf(enemy), lastAttackTime = 0.F]() mutable {
      doShootingUpdate(enemy, volley, lastAttackTime);
      enemy.update();
    };
    enemy.arena().clock.onFrame().subscribe(enemy.subTracker(), std::move(step));
  }

 private:
  Volley volleyOf(const TopDownGameEnemyUnit::Init& enemy) const {
    // Copies just the `Gun` part, so the volley does not depend on this behaviour staying alive.
    return {.gun = std::make_shared<Gun>(*this),
            .shooter = &enemy,
            .kind = _aimAtExactPosition ? Volley::Kind::Lobbed : Volley::Kind::ByEnemy,
            .count = _projectilesCount,
            .speed = _projectileSpeed,
            .damage = enemy.hitDamage(_attackInterval),
            .ricochets = _projectileRicochetCount};
  }

  void doShootingUpdate(TopDownGameEnemyUnit::Init& enemy, const Volley& volley, float& lastAttackTime) const {
    Arena& arena = enemy.arena();
    // With an interval of 2 and a volley at 4.0, the next one leaves in the first frame at 6.0 or
    // later.
    if (arena.clock.now() - lastAttackTime < _attackInterval) return;
    lastAttackTime = arena.clock.now();
    const Vector2 aim = _spinTowardsPlayer ? (arena.player->position() - enemy.position()).normalized() : Vector2::up();
    if (_spinTowardsPlayer) enemy.update(aim);
    arena.projectiles.fire(arena, volley, aim);
  }

  /// Otherwise it fires along +z.
  bool _spinTowardsPlayer = true;
  /// Lobs its shots, which follow the player and always hit.
  bool _aimAtExactPosition = false;
  AUTHORED_FIELDS_AFTER(Gun, _spinTowardsPlayer, _aimAtExactPosition);
};

}  // namespace

REGISTER_KIND(TopDownGameEnemyUnit::IBehaviour, Shooter);

}  // namespace brisk::topdown
