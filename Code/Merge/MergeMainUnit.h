#pragma once

#include <vector>

#include "Code/Economy/IMainUnitData.h"
#include "Code/Economy/Quantities.h"
#include "Code/Frame/UpgradeType.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Engine/Assets/AuthoredFields.h"

namespace brisk {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace brisk

namespace brisk::merge {

/// One link of a chain of fighters. `MergeMainUnit::Init` is a copy of it that stands on a grid.
class MergeMainUnit final : public IMainUnitDataOf<UpgradeType> {
 public:
  class Init;
  enum class State { Idle, Moving, Dead };

  /// World units a second.
  static constexpr float projectileSpeed = 7;
  static constexpr float meleeMoveSpeed = 1.9F;

  /// The damage a second that is left after walking or flying, measured over a fixed fight of 20 seconds.
  static float calcRealDps(float damage, float attackInterval, bool isProjectile);

  /// What two of these merge into; empty at the end of the chain.
  Handle<MergeMainUnit> nextUnit() const { return _nextUnit; }
  float attackInterval() const { return _attackInterval; }
  void setAttackInterval(float seconds) { _attackInterval = seconds; }
  float damage() const { return _damage; }
  void setDamage(float damage) { _damage = damage; }
  bool isRanged() const { return _projectile.exists(); }

  float dps() const;
  float realDps() const { return calcRealDps(_damage, _attackInterval, isRanged()); }
  /// What the unit costs an enemy army.
  float value() const { return realDps() + static_cast<float>(initialHealth()); }

  /// Makes a copy dangle from the player's finger.
  void showHeld() const;

  ReadOnlyList<UpgradeType> upgradesToGiveOnStart() const override { return {}; }

 private:
  void setupTrail(Handle<TrailItem> /*trail*/) override {}
  Vector3 getSetupTrailOffset(Vector3 /*position*/) const override { return Vector3::zero(); }

  Handle<MergeMainUnit> _nextUnit;
  float _attackInterval = 0;
  float _damage = 0;
  /// Turned to face the target.
  Handle<SceneObject> _baseTransform;
  Handle<SingleSoundInfo> _diedSound;
  Handle<SingleSoundInfo> _gotHitSound;
  Handle<SingleSoundInfo> _attackSound;
  Handle<ParticleSystem> _diedParticles;
  Handle<ParticleSystem> _gotHitParticles;
  Handle<Animator> _animator;
  Handle<SceneObject> _projectile;
  /// On the enemy's side, these take `_enemyMaterial` for their main paint.
  std::vector<Handle<Renderer>> _uniform;
  Handle<Material> _enemyMaterial;
  AUTHORED_FIELDS_AFTER(IMainUnitData, mayBeUnset(_nextUnit), quantity<quantities::Interval>(_attackInterval),
                        nonZero(quantity<quantities::Count>(_damage)), _baseTransform, mayBeUnset(_diedSound),
                        mayBeUnset(_gotHitSound), mayBeUnset(_attackSound), _diedParticles, _gotHitParticles, _animator,
                        mayBeUnset(_projectile), _uniform, _enemyMaterial);
};

/// Head first; a unit's `levelRequired` is its index.
using UnitChain = ReadOnlyList<Handle<MergeMainUnit>>;

}  // namespace brisk::merge
