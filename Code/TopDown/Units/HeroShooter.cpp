/*
 * Gives the hero a gun that fires by itself, from a step subscribed to the arena's frames. The
 * step goes on only if the hero stands still, the upgraded interval is over and there is an enemy
 * to aim at. It then turns the hero and hands a forward and a backward volley to the arena's
 * projectiles.
 */
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Targeting.h"
#include "Code/TopDown/Units/TopDownGameMainUnit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {
namespace {

using Upgrade = UpgradeTypeState;

/// It takes this long to deal the hero's strength in damage.
constexpr float secondsPerStrength = 3;
constexpr float intervalSharePerFireRate = -0.2F;

/// Fires whenever the hero stands still, at the nearest enemy that a shot can reach.
class Shooter final : public TopDownGameMainUnit::IBehaviour, public Gun {
 public:
  void init(TopDownGameMainUnit::Init& unit, const ITracker& entityTracker) const override {
    // The step owns the time of the last attack, since this behaviour is const, and one copy of
    // the gun that its volleys share.
    auto step = [this, &unit, gun = std::make_shared<const Gun>(*this), lastAttackTime = 0.F]() mutable {
      doShootingUpdate(unit, gun, lastAttackTime);
    };
    unit.arena().clock.onFrame().subscribe(entityTracker, std::move(step));
  }

 private:
  void doShootingUpdate(const TopDownGameMainUnit::Init& unit, const std::shared_ptr<const Gun>& gun,
                        float& lastAttackTime) const {
    Arena& arena = unit.arena();
    const UpgradeCounts upgrades = arena.upgradesApplied.value();
    const float interval = _attackInterval * factorOf(upgrades, Upgrade::ExtraFireRate, intervalSharePerFireRate);
    if (unit.isMoving() || arena.clock.now() - lastAttackTime < interval) return;
    const Fighter* target = aimedEnemy(arena, unit.position(), _projectilesCanFly);
    if (!target) return;

    // Set only once a target is found, so waiting without one does not use up the interval.
    lastAttackTime = arena.clock.now();
    const Vector2 aim = (target->position() - unit.position()).normalized();
    unit.facing().set(aim);
    // Uses the authored interval, not the upgraded one, so faster fire raises damage per second.
    // Strength 6 at an interval of 0.5 gives 1 per shot, thus 6 over six shots in three seconds.
    const float baseDamage = unit.strength() * _attackInterval / secondsPerStrength;
    Volley volley{.gun = gun,
                  .shooter = &unit,
                  .kind = Volley::Kind::ByPlayer,
                  .count = _projectilesCount + countOf(upgrades, Upgrade::ExtraFrontProjectile),
                  .speed = _projectileSpeed * factorOf(upgrades, Upgrade::FasterProjectiles),
                  .damage = baseDamage * factorOf(upgrades, Upgrade::ExtraDamageIncrease),
                  .ricochets = _projectileRicochetCount + countOf(upgrades, Upgrade::ExtraRicochetOffWallsCount)};
    arena.projectiles.fire(arena, volley, aim);
    // Replaces the front count altogether; at 0 the second call launches no shot.
    volley.count = countOf(upgrades, Upgrade::ExtraBackArrow);
    arena.projectiles.fire(arena, volley, -aim);
  }
};

}  // namespace

REGISTER_KIND(TopDownGameMainUnit::IBehaviour, Shooter);

}  // namespace brisk::topdown
