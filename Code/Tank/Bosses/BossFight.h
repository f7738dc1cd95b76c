#pragma once

#include <functional>
#include <vector>

#include "Code/Tank/Bosses/Boss.h"

namespace brisk::tank {

/// Picks a boss for each sub-level, runs it, and finishes the level when it is beaten.
class BossFight {
 public:
  BossFight(RunContext& run, BlockField& blocks, std::function<void()> onBeaten);

  BossType bossType() const;
  /// The boss keeps reading `dpsNow` until the sub-level ends.
  void start(const float& dpsNow, float blockNumberMulti) const;

 private:
  RunContext& _run;
  BlockField& _blocks;
  std::function<void()> _onBeaten;
  std::vector<BossType> _bosses;
};

}  // namespace brisk::tank
