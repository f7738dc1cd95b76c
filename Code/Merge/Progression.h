#pragma once

#include "Code/Merge/MergeMainUnit.h"
#include "Code/Merge/SeededDraws.h"

namespace brisk::merge {

/// Gives each template of a chain its level, price, attack interval, damage and health.
void fillChain(const UnitChain& chain, SeededDraws draws, float meanInterval, float damagePerLevel);

}  // namespace brisk::merge
