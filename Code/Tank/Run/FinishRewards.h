#pragma once

#include "Code/Frame/LevelFinishedRewardData.h"

namespace brisk::tank {

struct RunContext;

/// The finish screen of a run: what it earned, on top of `defRewardsRolled`, and after a good run an ad for more.
/// `showTraveled` is the distance and the best before it.
LevelFinishedRewardData createLevelFinishedRewardData(const RunContext& run, const RewardList& defRewardsRolled = {},
                                                      Option<std::pair<float, float>> showTraveled = None);

}  // namespace brisk::tank
