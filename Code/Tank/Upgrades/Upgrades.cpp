/*
 * Applies upgrades to the run, whichever source they come from, and places the gate rows that
 * offer them. `upgrade` is the common path for sound, analytics, hearts and levels. A row is
 * rolled from the current health and levels, then handed to a tracker that ends with the
 * sub-level.
 */
#include "Code/Tank/Upgrades/Upgrades.h"

#include <memory>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Tank/Player/Hearts.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/RunContext.h"
#include "Code/Tank/Upgrades/UpgradeGates3.h"
#include "Engine/Assets/Instantiate.h"

namespace brisk::tank {

void Upgrades::upgrade(UpgradeType type) {
  Feedback::play(_run.backing._upgradeSound);
  FirebaseInit::logAnalytics("Upgrade", {{"type", toText(type)}});
  // Health lives in `Hearts`, not in the levels, so the `advance` below changes nothing for this
  // type.
  if (type == UpgradeType::ExtraHealth) _hearts.addOne();
  _run.levels.advance(type);
}

void Upgrades::grantStartUpgrades() {
  // The flag is set before anything is granted, and a repeated call returns here.
  if (std::exchange(_grantedStartUpgrades, true)) return;
  for (const UpgradeType type : _run.tank.value()->upgradesToGiveOnStart()) upgrade(type);
}

void Upgrades::spawnGateRow(float distance) {
  // Read when the row is spawned, so a later change of health does not alter its offers.
  const UpgradeLevels::Situation situation{_hearts.healthNow().value(), _run.isFirstMatch()};
  spawnUpgradesGates(_run.levels.rollOffers(situation), {0, distance});
}

void Upgrades::spawnUpgradesGates(const std::array<UpgradeType, 3>& types, Vector2 at) {
  const auto row = instantiate(_run.backing._upgradeGatesTemplate, _run.dfg().roadTr);
  row->owner().setLocalPosition(Exts::withY(at, 0));
  const DisposableTracker tracker = _run.ownedBySubLevel(row->sceneObject());
  // Queries find the gates for as long as the tracker holds this.
  tracker.track([gates = std::make_shared<UpgradeGates3::Init>(row, types, _run.physics2D, tracker, _run.backing)] {});
}

}  // namespace brisk::tank
