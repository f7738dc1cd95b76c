#pragma once

#include "Code/CommonUI/Finish/LevelFinishedRewardData.h"

namespace brisk::merge {

struct Level;

/// Settles a battle: a win raises the prices at once. The rewards and the next level wait for the screen's buttons.
LevelFinishedRewardData createLevelFinishedRewardData(const Level& level, bool won);

}  // namespace brisk::merge
