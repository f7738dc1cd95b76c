#pragma once

#include "Code/Economy/IReward.h"
#include "Code/Lib/Reactive/RxRef.h"

namespace brisk {
class RewardsSet;
struct LevelFinishedRewardData;
}  // namespace brisk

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
  void collect(int amount) const { _gainedSoftCurrencyDuringTheGame.set(collectedRx().value() + amount); }
  IRxVal<int> collectedRx() const { return _gainedSoftCurrencyDuringTheGame; }

  void loseLevel() const;
  void finishLevel(const RewardsSet& table) const;
  void finishEndless() const;

  /// With a score it is an endless run's; without one, leaving the screen raises the level.
  LevelFinishedRewardData createLevelFinishedRewardData(const RewardList& rolled,
                                                        const Option<EndlessScore>& showTraveled) const;
  /// Rolls the table once.
  LevelFinishedRewardData createLevelFinishedRewardData(const RewardsSet& table,
                                                        const Option<EndlessScore>& showTraveled) const;

 private:
  RewardList withCollected(const RewardList& rewards) const;

  const Run& _run;
  IRxRef<int> _gainedSoftCurrencyDuringTheGame = RxRef<int>(0);
};

}  // namespace brisk::runner
