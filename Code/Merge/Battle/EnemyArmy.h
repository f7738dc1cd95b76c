#pragma once

#include "Code/Merge/Grid/Arrangement.h"

namespace brisk::merge {

/// The army that comes nearest to `valueNeeded` out of many drawn, with its melee units toward the front. The same
/// arguments always give the same army.
Arrangement chooseEnemyArmy(int level, float valueNeeded, const UnitChain& melee, const UnitChain& ranged);

}  // namespace brisk::merge
