#pragma once

#include "Code/Economy/IReward.h"

namespace brisk {
struct LevelFinishedRewardData;
}

namespace brisk::runner {

struct Run;

/// What a run earns, and the three ways in which it ends.
class RunResults {
 public:
  struct EndlessScore {
    float traveled;
    /// Before this run.
    float best;
  };

  explicit RunResults(const Run& run) : _run(run) {}

  /// Soft currency that is paid with the result.
  void collect(int amount) { _gainedSoftCurrencyDuringTheGame += amount; }

  void loseLevel() const;
  void finishLevel(const RewardList& rolled) const;
  void finishEndless() const;

  /// With a score it is an endless run's; without one, leaving the screen raises the level.
  LevelFinishedRewardData createLevelFinishedRewardData(const RewardList& rolled,
                                                        const Option<EndlessScore>& showTraveled) const;

 private:
  RewardList withCollected(const RewardList& rewards) const;

  const Run& _run;
  int _gainedSoftCurrencyDuringTheGame = 0;
};

}  // namespace brisk::runner
