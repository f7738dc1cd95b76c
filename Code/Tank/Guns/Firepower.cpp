/*
 * Turns the two permanent upgrade levels into a base damage and a base rate, and derives the
 * strength of every weapon from them. The estimate of damage a second plays the real fire schedule
 * against a simulated clock and adds up what each shot is taken to be worth. Changes to layouts or
 * rates therefore reach it by themselves.
 */
#include "Code/Tank/Guns/Firepower.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Tank/Guns/GunTable.h"

namespace brisk::tank {
namespace {

constexpr int highestLevel = 1000;
constexpr float firstDamage = 1;
constexpr float damagePerLevel = 0.5f;
constexpr float firstRate = 2;
constexpr float ratePerLevel = 0.25f;

// Multiples of the base damage.
constexpr float droneShare = 0.3f;
constexpr float sawShare = 6.75f;
constexpr std::array drillShares{0.f, 0.25f, 0.5f, 0.8f};
constexpr float spentWaveShare = 0.25f;
constexpr float waveReach = 10;

// The estimate, and what it takes each system to be worth in one of its steps.
constexpr float simulatedSeconds = 10;
constexpr float simulatedStep = 0.0166667f;
constexpr float drillWorth = 0.15f;
constexpr float sawWorth = 0.25f;
constexpr std::array shieldWorths{0.f, 0.01f, 0.025f, 0.05f};
constexpr float worthPerBlastRadius = 20;
constexpr float lossPerDegree = 0.025f;

// A shot counts for less the further it points from straight ahead: at 15 degrees it is divided by
// 1.375, at 180 by 5.5.
float aimed(float damage, const MainShootData& shot) { return damage / (1 + lossPerDegree * std::abs(shot.angle)); }

}  // namespace

int Firepower::usableLevel(int stored) { return std::clamp(stored, 0, highestLevel); }

Firepower::Firepower(int damageLevel, int fireRateLevel)
    : _baseDamage(firstDamage + damagePerLevel * static_cast<float>(usableLevel(damageLevel))),
      _mainShotsPerSecondBase(firstRate + ratePerLevel * static_cast<float>(usableLevel(fireRateLevel))) {}

float Firepower::damage(float distanceTraveled, GunTypeUpgradeType gunType) const {
  const Gun& gun = gunOf(gunType);
  // Only a gun that resizes its projectiles loses damage on the way: after 5 of the 10 units of
  // reach, 1 has fallen to 0.625.
  const float left = gun.projectileResizesItself ? Exts::remap(distanceTraveled, 0, waveReach, 1, spentWaveShare) : 1;
  return gun.damage * _baseDamage * left;
}

float Firepower::droneDamage() const { return droneShare * _baseDamage; }

float Firepower::sawDamage() const { return sawShare * _baseDamage; }

float Firepower::drillDamage(DrillUpgradeType level) const {
  return _baseDamage * drillShares.at(static_cast<std::size_t>(level));
}

float Firepower::mainShotsPerSecond(GunTypeUpgradeType gunType) const {
  const Gun& gun = gunOf(gunType);
  // With a base rate of 3, Rockets fire 0.4 * 3 = 1.2 times a second, while the fixed rate of
  // Sniper stays at 1.
  return gun.hasFixedRate ? gun.rate : gun.rate * _mainShotsPerSecondBase;
}

float Firepower::dps(const UpgradeLevels& levels, int saws, int friends, float frameDeltaTime) const {
  const float drillStep = drillDamage(levels.drillCount) * drillWorth;
  const float shieldStep = _baseDamage * shieldWorths.at(static_cast<std::size_t>(levels.shieldCount));
  const float sawStep = frameDeltaTime * _baseDamage * sawShare * static_cast<float>(saws) * sawWorth;
  // A blast is valued by its radius: 0.1 makes a shot worth three times its damage, and 1 makes it
  // worth 21 times.
  const float mainShot = damage(0, levels.gunType) * (1 + worthPerBlastRadius * gunOf(levels.gunType).explosionRange);
  const FireRates tankRates = rates(levels.gunType);
  const FireRates friendRates = rates(GunTypeUpgradeType::Rifle);

  float total = 0;
  const auto adding = [&total](float worth) {
    return [&total, worth](const MainShootData& shot) { total += aimed(worth, shot); };
  };
  // Each schedule keeps its own clocks, so tank and friends need one each. Both start at 0 and
  // first fire after a full interval: one barrel at 2 shots a second fires 19 times before second
  // 10.
  FireSchedule tankFire;
  FireSchedule friendFire;
  for (float time = 0; time < simulatedSeconds; time += simulatedStep) {
    total += drillStep;
    total += shieldStep;
    total += sawStep;
    tankFire.attackStateMachine(time, levels, tankRates, adding(mainShot), adding(droneDamage()));
    // One schedule stands for all friends, since the worth of a shot is multiplied by their
    // number. Their drone shots count for nothing.
    friendFire.attackStateMachine(time, {}, friendRates, adding(_baseDamage * static_cast<float>(friends)), adding(0));
  }
  return total / simulatedSeconds;
}

}  // namespace brisk::tank
