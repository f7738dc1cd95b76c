/*
 * Chases the player through a Follower and hits at intervals once that reports the player within
 * reach. The follower and the time of the last hit live in the frame step, so enemies that share
 * these settings keep their own.
 */
#include "Code/Economy/Quantities.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Follower.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Assets/Register.h"

namespace brisk::topdown {

/// Goes up to the player, and hits for as long as it is in reach.
class Hugger final : public TopDownGameEnemyUnit::IBehaviour {
 public:
  void init(TopDownGameEnemyUnit::Init& enemy) const override {
    // Minus infinity lets the first hit land at once, whatever the interval.
    auto step = [this, &enemy, follower = Follower(enemy, _canFly),
                 lastHit = -math::infinity](float deltaTime) mutable {
      const Arena& arena = enemy.arena();
      if (follower.follow(arena.player->position(), _moveSpeed * deltaTime)) {
        if (arena.clock.now() - lastHit < _attackInterval) return;
        lastHit = arena.clock.now();
        enemy.animate("attacks");
        // Damage grows with the interval, so a slower hitter deals more per hit but the same per
        // second.
        arena.player->damage(enemy.hitDamage(_attackInterval));
      }
      enemy.update();
    };
    enemy.arena().clock.onFrame().subscribe(enemy.subTracker(), std::move(step));
  }

 private:
  bool _canFly = false;
  float _moveSpeed = 3;
  float _attackInterval = 1;
  AUTHORED_FIELDS(_canFly, quantity<quantities::SpeedOrStill>(_moveSpeed),
                  quantity<quantities::Interval>(_attackInterval));
};

REGISTER_KIND(TopDownGameEnemyUnit::IBehaviour, Hugger);

}  // namespace brisk::topdown
