#pragma once

#include "Code/Tank/Bosses/Boss.h"

namespace brisk::tank {

/// Sends "tank_game_stats". Dashboards rely on the keys, spelling and all.
void logStatsToAnalytics(const RunContext& run, float dps, BossType boss);

}  // namespace brisk::tank
