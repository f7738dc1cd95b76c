#pragma once

#include "Code/Frame/DamageNumbers.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/TopDown/PlayClock.h"
#include "Code/TopDown/Units/Projectiles.h"
#include "Code/TopDown/Upgrades/UpgradeType.h"
#include "Code/TopDown/Upgrades/XpOrbs.h"

namespace brisk::topdown {

class Fighter;
class TopDownGameLevel;

/// What everybody in the fight shares. It lasts as long as the run.
struct Arena {
  Physics2DInstance p2d;
  DamageNumbers damageNumbers;
  XpOrbs xpOrbs;
  Projectiles projectiles;
  PlayClock clock{};
  IRxRef<UpgradeCounts> upgradesApplied = RxRef<UpgradeCounts>(UpgradeCounts());
  /// Each fighter enters and removes itself.
  Fighter* player = nullptr;
  IRxRef<ReadOnlyList<Fighter*>> allAliveEnemiesInLevel = RxRef<ReadOnlyList<Fighter*>>(ReadOnlyList<Fighter*>());
  /// Empty between sub-levels.
  Handle<TopDownGameLevel> level{};
};

}  // namespace brisk::topdown
