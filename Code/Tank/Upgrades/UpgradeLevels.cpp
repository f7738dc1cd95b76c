/*
 * Keeps the rules for raising a tank's systems and for choosing what the gates offer. `visitLevel`
 * ties an upgrade type to its level field, and both raising and measuring go through it.
 * `rollOffers` turns the measured progress into weights, so what the tank lacks comes up more
 * often.
 */
#include "Code/Tank/Upgrades/UpgradeLevels.h"

#include <vector>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Tank/Guns/GunTable.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

namespace brisk::tank {
namespace {

constexpr float fullHearts = 3;
constexpr float otherGunProgress = 0.7f;
constexpr float weightOfMissing = 100;
// Above zero, so a complete system can still be drawn.
constexpr float weightOfComplete = 1;

// Relies on the enumerators counting up from 0 without gaps, as the last one serves as the highest
// level.
template <class Level>
int topOf() {
  return static_cast<int>(enumValues<Level>().back());
}

/// Calls `visit` with the level that `type` raises; guns and hearts have none.
template <class Levels, class Visit>
void visitLevel(Levels& levels, UpgradeType type, Visit visit) {
  // A type without a line here leaves `visit` uncalled, so a new system with levels must be added
  // to this list.
  if (type == UpgradeType::FrontShooters) visit(levels.frontShooterCount);
  if (type == UpgradeType::SideShooters) visit(levels.sideShooterCount);
  if (type == UpgradeType::BackSideShooters) visit(levels.backSideShooterCount);
  if (type == UpgradeType::DroneShooters) visit(levels.droneShootCount);
  if (type == UpgradeType::Shield) visit(levels.shieldCount);
  if (type == UpgradeType::Drill) visit(levels.drillCount);
  if (type == UpgradeType::Ricoshet) visit(levels.ricoshetCount);
  if (type == UpgradeType::Saws) visit(levels.sawsCount);
  if (type == UpgradeType::Friend) visit(levels.friendCount);
}

}  // namespace

void UpgradeLevels::advance(UpgradeType type) {
  // An upgrade that gives no gun keeps the current one.
  gunType = gunGivenBy(type).getOrElse(gunType);
  visitLevel(*this, type, []<class Level>(Level& level) {
    // Shield at `Three` is 3, and (3 + 1) % 4 gives `Zero`. Front shooters at `Three` are 2, and
    // (2 + 1) % 3 gives `One`, the lowest they have.
    level = static_cast<Level>((static_cast<int>(level) + 1) % (topOf<Level>() + 1));
  });
}

float UpgradeLevels::howManyUpgradesWereDonePercentage(UpgradeType type, Situation situation) const {
  if (const auto gun = gunGivenBy(type)) {
    // A gun held back counts as complete, which lowers its weight to 1 but does not rule it out.
    const bool isHeldBack = situation.isFirstMatch && !gunOf(*gun).offeredInFirstMatch;
    return isHeldBack || *gun == gunType ? 1 : otherGunProgress;
  }
  // Hearts are measured by current health: 2 of 3 gives about 0.67, and 3 or more counts as
  // complete.
  if (type == UpgradeType::ExtraHealth) return math::clamp01(static_cast<float>(situation.healthNow) / fullHearts);
  float progress = 0;
  visitLevel(*this, type, [&]<class Level>(Level level) {
    progress = static_cast<float>(level) / static_cast<float>(topOf<Level>());
  });
  return progress;
}

std::array<UpgradeType, 3> UpgradeLevels::rollOffers(Situation situation) const {
  const auto weight = [&](UpgradeType type) {
    // Progress 0 weighs 100 and progress 1 weighs 1. Another gun, at 0.7, weighs 30.7, and a
    // shield at `One` of three weighs 67.
    return math::lerp(weightOfMissing, weightOfComplete, howManyUpgradesWereDonePercentage(type, situation));
  };
  std::vector<UpgradeType> remaining(enumValues<UpgradeType>().begin(), enumValues<UpgradeType>().end());
  std::array<UpgradeType, 3> offers{};
  for (UpgradeType& offer : offers) {
    offer = Exts::rollWeightTable(remaining, weight);
    // Taking the drawn type out keeps the three offers different.
    std::erase(remaining, offer);
  }
  return offers;
}

}  // namespace brisk::tank
