/*
 * Describes every gun in one constant table and looks rows up by gun type or by the upgrade that
 * gives the gun. The type serves as the row's index, so the order of the table is part of its
 * meaning, and checks at build time compare each row with the enum. Shot sounds are stored as
 * pointers to members of the settings, which lets the table be a constant; whoever fires the gun
 * applies them to the settings at hand.
 */
#include "Code/Tank/Guns/GunTable.h"

#include <algorithm>
#include <array>

namespace brisk::tank {
namespace {

// Each trait is a bit of its own, so that a row can join several with |.
enum Trait : unsigned { pierces = 1, bounces = 2, grows = 4, fixedRate = 8, early = 16 };

// Sets all five flags from the bits, overwriting any that the row itself gave. The row's other
// values are matched to the fields of Gun by position, so a new field there shifts the columns.
constexpr Gun with(unsigned traits, Gun gun) {
  gun.projectilesPierce = (traits & pierces) != 0;
  gun.projectileAlwaysBounces = (traits & bounces) != 0;
  gun.projectileResizesItself = (traits & grows) != 0;
  gun.hasFixedRate = (traits & fixedRate) != 0;
  gun.offeredInFirstMatch = (traits & early) != 0;
  return gun;
}

using enum UpgradeType;
using S = TankSettings;

// In the order of GunTypeUpgradeType.
// clang-format off
constexpr std::array guns{
  //                                           damage   rate       speed spread life   shot blast size
  with(early,           {GunType_Rifle,        1,       1,         60,   2,     1,     1,   0,    0.05f, &S::_mainShotSound}),
  with(early,           {GunType_Rockets,      1.5f,    1 / 2.5f,  30,   5,     0.7f,  1,   1,    0.05f, &S::_rocketShotSound}),
  with(early,           {GunType_Shotgun,      0.333f,  0.5f,      50,   7,     0.4f,  5,   0.1f, 0.05f, &S::_shotgunShotSound}),
  with(early,           {GunType_Plasma,       1.25f,   0.75f,     60,   8,     0.5f,  1,   0.3f, 0.1f,  &S::_plasmaShotSound}),
  with(pierces,         {GunType_Laser,        2,       1 / 2.25f, 1000, 0,     0.01f, 1,   0,    0.05f, &S::_laserShotSound}),
  with(0,               {GunType_Flamethrower, 0.1f,    4,         30,   8,     0.3f,  3,   0.1f, 0.1f,  &S::_flamethrowerShotSound}),
  with(pierces | grows, {GunType_Ultrasound,   1,       0.5f,      20,   0,     0.45f, 1,   0,    0.1f,  &S::_ultrasoundShotSound}),
  with(0,               {GunType_Thunder,      4,       0.25f,     100,  5,     0.2f,  1,   0.5f, 0.1f,  &S::_thunderShotSound}),
  with(0,               {GunType_Minigun,      1 / 3.f, 3,         60,   5,     1,     1,   0,    0.05f, &S::_minigunShotSound}),
  with(fixedRate,       {GunType_Sniper,       2,       1,         80,   1,     1,     1,   0,    1,     &S::_sniperShotSound}),
  with(early | bounces, {GunType_Grenades,     1.5f,    1 / 2.5f,  8,    10,    3,     1,   1,    0.05f, &S::_rocketShotSound}),
};
// clang-format on

/// Each gun's gate by name, so that a row moved in the table above, or a gun added to the enum alone, fails to build.
// clang-format off
constexpr UpgradeType gateOf(GunTypeUpgradeType type) {
  switch (type) {
    case GunTypeUpgradeType::Rifle: return GunType_Rifle;
    case GunTypeUpgradeType::Rockets: return GunType_Rockets;
    case GunTypeUpgradeType::Shotgun: return GunType_Shotgun;
    case GunTypeUpgradeType::Plasma: return GunType_Plasma;
    case GunTypeUpgradeType::Laser: return GunType_Laser;
    case GunTypeUpgradeType::Flamethrower: return GunType_Flamethrower;
    case GunTypeUpgradeType::Ultrasound: return GunType_Ultrasound;
    case GunTypeUpgradeType::Thunder: return GunType_Thunder;
    case GunTypeUpgradeType::Minigun: return GunType_Minigun;
    case GunTypeUpgradeType::Sniper: return GunType_Sniper;
    case GunTypeUpgradeType::Grenades: return GunType_Grenades;
  }
  // Reached by a type without a case above. No row has this upgrade, so the comparison with the
  // table fails.
  return FrontShooters;
}
// clang-format on

constexpr bool rowsFollowTheEnum() {
  for (std::size_t row = 0; row < guns.size(); ++row) {
    // If Plasma and Laser changed places, row 3 would hold GunType_Laser where gateOf() gives
    // GunType_Plasma.
    if (guns[row].upgrade != gateOf(static_cast<GunTypeUpgradeType>(row))) return false;
  }
  return true;
}

// Grenades is the last gun of the enum.
static_assert(guns.size() == static_cast<std::size_t>(GunTypeUpgradeType::Grenades) + 1);
static_assert(rowsFollowTheEnum(), "the gun table's rows are in the order of GunTypeUpgradeType");

}  // namespace

float Gun::projectileSize(float distanceTraveled) const {
  // A resizing projectile is as wide as the way it has flown, but never narrower than its own
  // size: Ultrasound is 0.1 wide at the start and 4 wide after 4 units.
  return projectileResizesItself ? std::max(size, distanceTraveled) : size;
}

// The reference is to the constant table and stays valid throughout. A value beyond the last gun
// throws.
const Gun& gunOf(GunTypeUpgradeType type) { return guns.at(static_cast<std::size_t>(type)); }

Option<GunTypeUpgradeType> gunGivenBy(UpgradeType upgrade) {
  // Upgrades that give no gun are expected here. The search then stops at the end, and the result
  // is empty.
  const auto gun = std::find_if(guns.begin(), guns.end(), [=](const Gun& each) { return each.upgrade == upgrade; });
  return Some::opt(gun != guns.end(), static_cast<GunTypeUpgradeType>(gun - guns.begin()));
}

}  // namespace brisk::tank
