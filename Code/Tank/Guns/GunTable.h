#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Code/Tank/TankSettings.h"

namespace brisk::tank {

/// All that tells one gun from another.
struct Gun {
  /// The gate that gives it.
  UpgradeType upgrade;
  /// Of one projectile, as a multiple of the base damage.
  float damage;
  /// Shots, as a multiple of the base rate.
  float rate;
  float projectilesSpeed;
  /// To either side.
  float spreadDeg;
  /// At 1 a projectile flies twice the visible range.
  float projectileLifetimeMulti;
  int projectilesPerShot;
  /// 0 for a projectile that does not explode.
  float explosionRange;
  /// The width of the band in which it hits.
  float size;
  Handle<SingleSoundInfo> TankSettings::*projectilesShotSound;

  bool projectilesPierce = false;
  bool projectileAlwaysBounces = false;
  /// It widens, and weakens, as it flies.
  bool projectileResizesItself = false;
  /// `rate` is then in shots a second, whatever the player has bought.
  bool hasFixedRate = false;
  bool offeredInFirstMatch = false;

  float projectileSize(float distanceTraveled) const;
};

const Gun& gunOf(GunTypeUpgradeType type);
Option<GunTypeUpgradeType> gunGivenBy(UpgradeType upgrade);

}  // namespace brisk::tank
