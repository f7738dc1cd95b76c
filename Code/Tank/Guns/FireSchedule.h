#pragma once

#include <span>

#include "Code/Tank/Upgrades/UpgradeLevels.h"

namespace brisk::tank {

/// One shot, in relation to its shooter.
struct MainShootData {
  /// Degrees to the right of straight ahead.
  float angle = 0;
  float offsetToSide = 0;
  float offsetToFront = 0;

  bool operator==(const MainShootData&) const = default;
};

std::span<const MainShootData> barrelsOf(FrontShootersUpgradeType level);
std::span<const MainShootData> barrelsOf(SideShootersUpgradeType level);
std::span<const MainShootData> barrelsOf(BackSideShootersUpgradeType level);
std::span<const MainShootData> barrelsOf(DroneShootersUpgradeType level);

/// Shots a second.
struct FireRates {
  float main = 0;
  float drones = 0;
};

/// Turns passing time into bursts. The clocks advance by whole intervals, so that the rate of fire does not depend on
/// the frame rate.
struct FireSchedule {
  /// Hands every shot that is due by `timeNow` to one of the callbacks, and answers whether an interval has passed.
  template <class Shoot, class ShootDrone>
  bool attackStateMachine(float timeNow, const UpgradeLevels& levels, FireRates rates, Shoot shoot,
                          ShootDrone shootDrone) {
    bool shotHappened = false;
    while (tick(lastMainShotAt, rates.main, timeNow)) {
      shotHappened = true;
      for (const MainShootData& shot : barrelsOf(levels.frontShooterCount)) shoot(shot);
      for (const MainShootData& shot : barrelsOf(levels.sideShooterCount)) shoot(shot);
      for (const MainShootData& shot : barrelsOf(levels.backSideShooterCount)) shoot(shot);
    }
    while (tick(lastDroneShotAt, rates.drones, timeNow)) {
      shotHappened = true;
      for (const MainShootData& shot : barrelsOf(levels.droneShootCount)) shootDrone(shot);
    }
    return shotHappened;
  }

  float lastMainShotAt = 0;
  float lastDroneShotAt = 0;

 private:
  static bool tick(float& clock, float shotsPerSecond, float timeNow) {
    const float next = clock + 1 / shotsPerSecond;
    if (timeNow < next) return false;
    clock = next;
    return true;
  }
};

}  // namespace brisk::tank
