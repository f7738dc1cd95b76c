#pragma once

#include <memory>
#include <vector>

#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Merge/Battle/Projectile.h"
#include "Code/Merge/MergeMainUnit.h"

namespace brisk::merge {

using Fighter = std::shared_ptr<MergeMainUnit::Init>;
using Fighters = std::vector<Fighter>;

struct Health {
  float left = 0;
  float max = 0;
};

/// A unit on a grid: its health, its target and its attack clock. Distances are measured on the ground.
class MergeMainUnit::Init {
 public:
  /// The attack clock starts at `timeNow`, also outside a battle. Without `playEffects` the unit is silent and still.
  Init(Handle<MergeMainUnit> backing, bool isEnemy, DamageNumberVisual::SpawnDelegate showDamageNumber, float timeNow,
       bool playEffects);

  /// One step of a battle.
  Health update(const Fighters& enemies, float timeNow, float deltaTime);
  /// One step of the victory dance.
  void won() const;
  void takeHit(float damage);

  Handle<MergeMainUnit> backing() const { return _backing; }
  bool isEnemy() const { return _isEnemy; }
  State state() const { return _state; }
  IRxVal<float> healthLeft() const { return _healthLeftRx; }
  float maxHealth() const { return _maxHealth; }
  /// False too once its scene object is gone.
  bool isAlive() const { return _healthLeftRx.value() > 0 && _backing; }
  Vector3 position() const;
  void moveBy(Vector3 offset) const;

 private:
  State decide(const Fighters& enemies, float timeNow, float deltaTime);
  Fighter findTarget(const Fighters& enemies) const;
  void shoot(const Fighter& target, float deltaTime);
  void face(Vector2 direction) const;
  void enter(State state);
  /// Units of neighbouring levels move at slightly different speeds.
  float speedBonus() const;
  void animate(std::string_view trigger) const;
  void play(Handle<SingleSoundInfo> sound) const;

  Handle<MergeMainUnit> _backing;
  bool _isEnemy;
  bool _playEffects;
  DamageNumberVisual::SpawnDelegate _showDamageNumber;
  float _maxHealth;
  RxRef<float> _healthLeftRx;
  float _attackInterval;
  float _lastAttackTime;
  State _state = State::Idle;
  std::weak_ptr<Init> _maybeTarget;
  /// Without effects there are no frames to fly in, so they advance with their shooter.
  std::vector<Projectile> _automationProjectiles;
};

}  // namespace brisk::merge
