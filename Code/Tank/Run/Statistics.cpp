/*
 * Takes one snapshot of a run and sends it as a single analytics event. Damage and fire rate are
 * worked out through `Firepower` at the moment of the call, from the saved levels and the upgrades
 * of this run, and the upgrades themselves go along as text. Damage a second and the boss come
 * from the caller, since `RunContext` holds neither the saws and friends nor the boss fight.
 */
#include "Code/Tank/Run/Statistics.h"

#include "Code/Economy/Currencies.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Tank/Run/RunContext.h"

namespace brisk::tank {

void logStatsToAnalytics(const RunContext& run, float dps, BossType boss) {
  const Firepower firepower = run.firepower();
  const UpgradeLevels& levels = run.levels;
  // "soft" is the player's whole balance, not what this run has gained.
  std::vector<FirebaseInit::Parameter> statistics{
      {"level", run.level()},
      {"subLevel", run.subLevel.value()},
      {"soft", Currencies::instance().softCurrency.value()},
      {"dps", dps},
      {"boss", toText(boss)},
      {"time", run.time},
      // Kept as is: dashboards are matched on these keys, "dire_rate_level" and "ricoshet" included.
      {"dire_rate_level", Firepower::usableLevel(run.fireRateLevel.value())},
      {"damage", firepower.damage(0, levels.gunType)},
      {"fire_rate", firepower.mainShotsPerSecond(levels.gunType)},
      {"drone_damage", firepower.droneDamage()},
      {"drill_damage", firepower.drillDamage(levels.drillCount)},
      {"saw_damage", firepower.sawDamage()},
      {"friends", toText(levels.friendCount)},
      {"front_shooters", toText(levels.frontShooterCount)},
      {"side_shooters", toText(levels.sideShooterCount)},
      {"back_side_shooters", toText(levels.backSideShooterCount)},
      {"drone_shooters", toText(levels.droneShootCount)},
      {"shield", toText(levels.shieldCount)},
      {"drill", toText(levels.drillCount)},
      {"ricoshet", toText(levels.ricoshetCount)},
      {"gunType", toText(levels.gunType)},
      {"saws", toText(levels.sawsCount)},
  };
  FirebaseInit::logAnalytics("tank_game_stats", std::move(statistics));
}

}  // namespace brisk::tank
