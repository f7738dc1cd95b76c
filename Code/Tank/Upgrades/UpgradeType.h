#pragma once

namespace brisk::tank {

/// What a gate, the wheel or a tank's start can give. Analytics reports these names, and those of the levels below.
enum class UpgradeType {
  FrontShooters,
  SideShooters,
  BackSideShooters,
  DroneShooters,
  Shield,
  Drill,
  // Kept as is: analytics is matched on this name.
  Ricoshet,
  Saws,
  GunType_Rifle,
  GunType_Rockets,
  GunType_Shotgun,
  GunType_Plasma,
  GunType_Laser,
  GunType_Flamethrower,
  GunType_Ultrasound,
  GunType_Thunder,
  GunType_Minigun,
  GunType_Sniper,
  ExtraHealth,
  Friend,
  GunType_Grenades,
};

enum class FrontShootersUpgradeType { One, Two, Three };
enum class SideShootersUpgradeType { Zero, OneEachSide, TwoEachSide, ThreeEachSide };
enum class BackSideShootersUpgradeType { Zero, One, Two, Three };
enum class DroneShootersUpgradeType {
  Zero,
  TwoDronesOneShot,
  TwoDronesTwoShots,
  TwoDronesThreeShots,
  FourDronesOneShot,
  FourDronesTwoShots,
  FourDronesThreeShots,
};
enum class ShieldUpgradeType { Zero, One, Two, Three };
enum class DrillUpgradeType { Zero, One, Two, Three };
// Kept as is: named after the gate that analytics knows as Ricoshet.
enum class RicoshetUpgradeType { Zero, Once, Twice, Thrice };
enum class SawsUpgradeType { Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten };
enum class FriendUpgradeType { Zero, One, Two, Three };

/// The console stores these numbers.
enum class GunTypeUpgradeType {
  Rifle,
  Rockets,
  Shotgun,
  Plasma,
  Laser,
  Flamethrower,
  Ultrasound,
  Thunder,
  Minigun,
  Sniper,
  Grenades,
};

}  // namespace brisk::tank
