#pragma once

#include "Code/Merge/Battle/MergeMainUnitInit.h"

namespace brisk::merge {

struct Level;

/// Gives the developer console a button that unlocks every unit, and overlays with the strength of both sides.
void registerConsoleEntries(const Level& level, const Fighters& allies, const Fighters& enemies);

}  // namespace brisk::merge
