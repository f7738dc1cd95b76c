#pragma once

#include <utility>
#include <vector>

#include "Code/Economy/IReward.h"
#include "Code/Economy/Quantities.h"
#include "Code/Lib/Functional/Validation.h"

namespace brisk {

/// A weighted table of rewards.
class RewardsSet : public ICustomValidation {
 public:
  /// A group whose weight is shared by the rewards in it.
  class RewardAndWeight {
   public:
    RewardAndWeight() = default;
    RewardAndWeight(float weight, RewardList rewards) : _weight(weight), _rewards(std::move(rewards)) {}

    float weight() const { return _weight; }
    const RewardList& rewards() const { return _rewards; }

   private:
    float _weight = 100;
    RewardList _rewards;
    AUTHORED_FIELDS(quantity<quantities::Weight>(_weight), _rewards);
  };

  RewardsSet() = default;
  RewardsSet(int minCount, int maxCount, ReadOnlyList<RewardAndWeight> rewards)
      : _minCount(minCount), _maxCount(maxCount), _rewards(std::move(rewards)) {}

  int minCount() const { return _minCount; }
  int maxCount() const { return _maxCount; }
  const ReadOnlyList<RewardAndWeight>& rewards() const { return _rewards; }

  /// Draws from `minCount` to `maxCount` rewards that the player lacks, each at most `multiplier` times; fewer when the
  /// table runs out.
  RewardList rollNoDuplicates(int multiplier) const;

  Findings validate(bool requireAllKeys) const override;

 private:
  int _minCount = 1;
  int _maxCount = 1;
  ReadOnlyList<RewardAndWeight> _rewards;
  AUTHORED_FIELDS(quantity<quantities::Count>(_minCount), quantity<quantities::Count>(_maxCount), _rewards);
};

}  // namespace brisk
