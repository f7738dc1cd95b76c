/*
 * Gives an enemy a cycle of waiting and charging, stepped by the arena's clock. `Dasher` holds the
 * authored settings, and `Charges` holds one enemy's place in the cycle. While it waits, the enemy
 * drifts and keeps noting where the player is. It then runs to the last place noted and deals its
 * damage if the player is within reach on arrival.
 */
#include "Code/Economy/Quantities.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Follower.h"
#include "Engine/Assets/Register.h"

namespace brisk::topdown {
namespace {

constexpr float driftSpeed = 0.5F;
/// Radians from one cell's drift to the next one's, so that neighbours part.
constexpr float driftAnglePerCell = 1254;
// The last part of the wait: with an interval of 3 seconds, the wind-up shows from 2.4 seconds on.
constexpr float windUpSeconds = 0.6F;

}  // namespace

/// Drifts about, then charges at where the player stood, and hits if the player is still there.
class Dasher final : public TopDownGameEnemyUnit::IBehaviour {
 public:
  void init(TopDownGameEnemyUnit::Init& enemy) const override;

 private:
  class Charges;

  bool _canFly = false;
  float _moveSpeed = 6;
  // Seconds of waiting between charges. The damage of a hit is worked out from it too.
  float _dashInterval = 3;
  AUTHORED_FIELDS(_canFly, quantity<quantities::SpeedOrStill>(_moveSpeed),
                  quantity<quantities::Interval>(_dashInterval));
};

REGISTER_KIND(TopDownGameEnemyUnit::IBehaviour, Dasher);

/// Where one dasher is in its cycle.
class Dasher::Charges {
 public:
  Charges(const Dasher& settings, TopDownGameEnemyUnit::Init& enemy)
      : _settings(settings), _enemy(enemy), _arena(enemy.arena()), _follower(enemy, settings._canFly) {}

  void operator()(float deltaTime) {
    if (_isDashing) {
      dash(deltaTime);
    } else {
      wait(deltaTime);
    }
    _enemy.update();
  }

 private:
  void wait(float deltaTime) {
    // Noted anew in each waiting frame and left alone during the dash, which is what lets the
    // player step aside.
    _target = _arena.player->position();
    // Going nowhere keeps the path ready.
    _follower.follow(_target, 0);
    // `_lastChange` stands still during a wait, so the enemy drifts in one direction until it
    // charges. A wait begun at 7.5 seconds gives enemy 0 an angle of 1.5 radians.
    const float angle = std::fmod(_lastChange, 3.F) + static_cast<float>(_enemy.entityIdx()) * driftAnglePerCell;
    _follower.moveTo(_enemy.position() + Vector2(std::cos(angle), std::sin(angle)) * driftSpeed * deltaTime);

    const float waited = _arena.clock.now() - _lastChange;
    _enemy.animate("windsUp", waited > _settings._dashInterval - windUpSeconds);
    if (waited > _settings._dashInterval) setDashing(true);
  }

  void dash(float deltaTime) {
    // The dash lasts until this reports arrival. At speed 6, a frame of 0.02 seconds covers 0.12.
    if (!_follower.follow(_target, _settings._moveSpeed * deltaTime)) return;
    // A step of 0 moves nothing and only asks whether the player is within reach.
    if (_follower.follow(_arena.player->position(), 0)) {
      _enemy.animate("attacks");
      _arena.player->damage(_enemy.hitDamage(_settings._dashInterval));
    }
    setDashing(false);
  }

  void setDashing(bool isDashing) {
    _isDashing = isDashing;
    // Restarted at the end of a dash as well, so the interval does not include the time spent
    // charging.
    _lastChange = _arena.clock.now();
    _enemy.animate("windsUp", false);
    _enemy.animate("dashing", isDashing);
  }

  const Dasher& _settings;
  TopDownGameEnemyUnit::Init& _enemy;
  const Arena& _arena;
  Follower _follower;
  Vector2 _target;
  bool _isDashing = false;
  float _lastChange = 0;
};

void Dasher::init(TopDownGameEnemyUnit::Init& enemy) const {
  // The subscription owns the `Charges`, and the enemy's tracker ends it, so its reference to the
  // enemy is not used afterwards.
  enemy.arena().clock.onFrame().subscribe(enemy.subTracker(), Charges(*this, enemy));
}

}  // namespace brisk::topdown
