#pragma once

#include <array>

#include "Code/Tank/Upgrades/UpgradeType.h"
#include "Engine/Core/Vector2.h"

namespace brisk::tank {

class Hearts;
struct RunContext;

/// Grants upgrades, and puts up the gates that offer them.
class Upgrades {
 public:
  Upgrades(RunContext& run, Hearts& hearts) : _run(run), _hearts(hearts) {}

  void upgrade(UpgradeType type);
  /// Gives what the tank comes with. Only the first call of a run does.
  void grantStartUpgrades();

  /// A row of rolled offers, `distance` down the road.
  void spawnGateRow(float distance);
  /// The row stands until one of its gates is taken, or the sub-level ends.
  void spawnUpgradesGates(const std::array<UpgradeType, 3>& types, Vector2 at);

 private:
  RunContext& _run;
  Hearts& _hearts;
  bool _grantedStartUpgrades = false;
};

}  // namespace brisk::tank
