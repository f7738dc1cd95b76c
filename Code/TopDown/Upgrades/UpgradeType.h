#pragma once

#include "Code/Lib/Functional/ReadOnlyDict.h"

namespace brisk::topdown {

/// What an offer of the upgrade window is.
enum class UpgradeType {
  ExtraFrontProjectile,
  FasterProjectiles,
  ExtraFireRate,
  ExtraMaxHealth,
  ExtraBackArrow,
  ExtraRicochetOffWallsCount,
  ExtraRicochetOffEnemiesPiercingCount,
  FriendShooter,
  SpawnExtraSmallerProjectileOnHit,
  SlowDownEnemyOnHit,
  SetEnemyOnFireOnHit,
  PoisonEnemyOnHit,
  ThunderStrikeOnEnemyHit,
  SpawnExtraSmallerProjectileOnEnemyDeath,
  FlyingSawsCount,
  FlyingFireballsCount,
  FlyingSnowballsCount,
  ExtraXpDrops,
  ExtraDamageIncrease,
  MoveSpeedIncrease,
  VelmorWalkOnWater,
  TurnProjectileToLaser,
  TurnProjectileToArrow,
  TurnProjectileToBomb,
  ShieldCount,
  FriendPuncher,
  HealOnHit,
  Heal,
  ExtraKnockback,
};

/// What a run counts. From 21 on the numbers differ from `UpgradeType`'s, so never cast between the two.
enum class UpgradeTypeState {
  ExtraFrontProjectile,
  FasterProjectiles,
  ExtraFireRate,
  ExtraMaxHealth,
  ExtraBackArrow,
  ExtraRicochetOffWallsCount,
  ExtraRicochetOffEnemiesPiercingCount,
  FriendShooter,
  SpawnExtraSmallerProjectileOnHit,
  SlowDownEnemyOnHit,
  SetEnemyOnFireOnHit,
  PoisonEnemyOnHit,
  ThunderStrikeOnEnemyHit,
  SpawnExtraSmallerProjectileOnEnemyDeath,
  FlyingSawsCount,
  FlyingFireballsCount,
  FlyingSnowballsCount,
  ExtraXpDrops,
  ExtraDamageIncrease,
  MoveSpeedIncrease,
  VelmorWalkOnWater,
  Projectile_Arrow0_Laser1_Bomb2,
  ShieldCount,
  FriendPuncher,
  HealOnHit,
  ExtraKnockback,
};

using UpgradeCounts = ReadOnlyDict<UpgradeTypeState, int>;

inline int countOf(const UpgradeCounts& counts, UpgradeTypeState upgrade) { return counts.get_(upgrade).getOrElse(0); }

/// The factor on whatever an upgrade changes by `share` each time that it is taken.
inline float factorOf(const UpgradeCounts& counts, UpgradeTypeState upgrade, float share = 0.2F) {
  return 1 + share * static_cast<float>(countOf(counts, upgrade));
}

}  // namespace brisk::topdown
