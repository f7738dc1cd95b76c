#pragma once

#include "Code/Economy/IMainUnitData.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Code/Tank/Upgrades/UpgradeLevels.h"

namespace brisk {
class Physics2DBoxCollider;
}  // namespace brisk

namespace brisk::tank {

/// A tank that the player can own, or a friend. It wears its upgrades.
class Tank final : public IMainUnitDataOf<UpgradeType> {
 public:
  /// How far ahead of its origin a tank's collider ends. Head-on hits are told from scrapes by this.
  static constexpr float frontReach = 0.25f;

  Handle<Physics2DBoxCollider> collider() const { return _collider; }
  ReadOnlyList<UpgradeType> upgradesToGiveOnStart() const override { return _upgradesToGiveOnStart; }

  /// Call it in every frame: it also turns the hull toward where the tank is going.
  void update(const UpgradeLevels& levels, bool isAlive);

  void onCreated() override;

 private:
  void setupTrail(Handle<TrailItem> /*trail*/) override {}
  Vector3 getSetupTrailOffset(Vector3 position) const override;
  void turnBase();

  StateToggleEnum<FrontShootersUpgradeType> _frontShootersUpgradeTypeStates;
  StateToggleEnum<SideShootersUpgradeType> _sideShootersUpgradeTypeStates;
  StateToggleEnum<BackSideShootersUpgradeType> _backSideShootersUpgradeTypeStates;
  StateToggleEnum<DroneShootersUpgradeType> _droneShootersUpgradeTypeStates;
  StateToggleEnum<ShieldUpgradeType> _shieldUpgradeTypeStates;
  StateToggleEnum<DrillUpgradeType> _drillUpgradeTypeStates;
  StateToggleEnum<RicoshetUpgradeType> _ricoshetUpgradeTypeStates;
  StateToggleEnum<GunTypeUpgradeType> _gunTypeStates;
  StateToggleBool _isDead;
  Handle<Physics2DBoxCollider> _collider;
  Handle<SceneObject> _baseTransform;
  Handle<SceneObject> _laserTemplate;
  ReadOnlyList<UpgradeType> _upgradesToGiveOnStart;
  AUTHORED_FIELDS_AFTER(IMainUnitData, _frontShootersUpgradeTypeStates, _sideShootersUpgradeTypeStates,
                        _backSideShootersUpgradeTypeStates, _droneShootersUpgradeTypeStates, _shieldUpgradeTypeStates,
                        _drillUpgradeTypeStates, _ricoshetUpgradeTypeStates, _gunTypeStates, _isDead, _collider,
                        _baseTransform, mayBeUnset(_laserTemplate), _upgradesToGiveOnStart);

  /// Lags behind the hull, which smooths its turning.
  Vector3 _lastBasePosition;
};

}  // namespace brisk::tank
