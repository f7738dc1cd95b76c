#pragma once

#include <array>

#include "Code/Tank/Upgrades/UpgradeType.h"

namespace brisk::tank {

/// How far each of a tank's systems has come in this run. The default is the bare tank.
struct UpgradeLevels {
  /// What the weight of an offer depends on, besides the levels.
  struct Situation {
    int healthNow = 0;
    /// The stranger guns are held back in a player's very first run.
    bool isFirstMatch = false;
  };

  /// A system at its top level starts over. Hearts are no level, so `ExtraHealth` changes nothing here.
  void advance(UpgradeType type);
  /// From 0 to 1: how much of it the tank has already.
  float howManyUpgradesWereDonePercentage(UpgradeType type, Situation situation) const;
  /// Three different upgrades for a row of gates, most likely ones that the tank lacks.
  std::array<UpgradeType, 3> rollOffers(Situation situation) const;

  bool operator==(const UpgradeLevels&) const = default;

  FrontShootersUpgradeType frontShooterCount{};
  SideShootersUpgradeType sideShooterCount{};
  BackSideShootersUpgradeType backSideShooterCount{};
  DroneShootersUpgradeType droneShootCount{};
  ShieldUpgradeType shieldCount{};
  DrillUpgradeType drillCount{};
  RicoshetUpgradeType ricoshetCount{};
  GunTypeUpgradeType gunType{};
  SawsUpgradeType sawsCount{};
  FriendUpgradeType friendCount{};
};

/// Takes one level away, if there is one, and answers whether there was.
template <class Level>
bool lowerLevel(Level& level) {
  if (level == Level::Zero) return false;
  level = static_cast<Level>(static_cast<int>(level) - 1);
  return true;
}

}  // namespace brisk::tank
