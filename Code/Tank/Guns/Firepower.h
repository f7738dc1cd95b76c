#pragma once

#include "Code/Tank/Guns/FireSchedule.h"

namespace brisk::tank {

/// What the two permanent upgrades make of every weapon.
class Firepower {
 public:
  /// A stored level as the game uses it. A damaged save may hold any number.
  static int usableLevel(int stored);

  Firepower(int damageLevel, int fireRateLevel);

  float baseDamage() const { return _baseDamage; }
  float mainShotsPerSecondBase() const { return _mainShotsPerSecondBase; }
  /// Of one projectile.
  float damage(float distanceTraveled, GunTypeUpgradeType gunType) const;
  float droneDamage() const;
  /// For each second of contact.
  float sawDamage() const;
  /// For each frame of contact.
  float drillDamage(DrillUpgradeType level) const;
  float mainShotsPerSecond(GunTypeUpgradeType gunType) const;
  FireRates rates(GunTypeUpgradeType gunType) const { return {mainShotsPerSecond(gunType), _mainShotsPerSecondBase}; }

  /// An estimate of the damage a second, from ten simulated ones. Blocks get their hit points in seconds of it, which
  /// keeps the game about equally hard whatever the tank carries.
  float dps(const UpgradeLevels& levels, int saws, int friends, float frameDeltaTime) const;

 private:
  float _baseDamage;
  float _mainShotsPerSecondBase;
};

}  // namespace brisk::tank
