#include "Code/Runner/Obstacles/DifficultyWindow.h"

#include <algorithm>

namespace brisk::runner {

// Level 3 gives 0.1 to 0.35, level 15 gives 0.5 to 0.75, and from level 30 on it stays at 0.5 to
// 1, so easy rules drop out but middling ones remain.
DifficultyWindow DifficultyWindow::of(CommonGameMode mode, int level, float traveled) {
  constexpr float hardestLevel = 30;
  constexpr float hardestDistance = 300;
  constexpr float highestMin = 0.5F;
  constexpr float leastWidth = 0.25F;
  const float progress =
      mode == CommonGameMode::Level ? static_cast<float>(level) / hardestLevel : traveled / hardestDistance;
  const float min = std::min(progress, highestMin);
  return {min, std::min(std::max(min + leastWidth, progress), 1.F)};
}

}  // namespace brisk::runner
