#pragma once

#include "Code/Frame/LevelFinishedRewardData.h"

namespace brisk::merge {

struct Level;

/// Settles a battle. The rewards, the dearer prices and the next level wait together for the screen's buttons.
LevelFinishedRewardData createLevelFinishedRewardData(const Level& level, bool won);

}  // namespace brisk::merge
