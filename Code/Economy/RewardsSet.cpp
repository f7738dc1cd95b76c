/*
 * Rolls rewards by weight, removing each drawn entry from the pool. The pool is built afresh for
 * each roll by candidatesIn, which flattens the groups and leaves out what the player already has.
 */
#include "Code/Economy/RewardsSet.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/RandomChoice.h"

namespace brisk {
namespace {

struct Candidate {
  float weight;
  IReward reward;

  bool operator==(const Candidate&) const = default;
};

std::vector<Candidate> candidatesIn(const ReadOnlyList<RewardsSet::RewardAndWeight>& groups, int multiplier) {
  std::vector<Candidate> pool;
  for (const auto& group : groups) {
    std::vector<IReward> offered;
    for (const IReward& reward : group.rewards()) {
      if (!reward.alreadyHasIt()) offered.insert(offered.end(), std::max(multiplier, 0), reward);
    }
    // A group of weight 100 with two lacking rewards and a multiplier of 2 gives four entries of
    // 25. Owned rewards thus leave their share to the rest of the group, and a group with nothing
    // to offer adds no entry.
    for (const IReward& reward : offered) pool.push_back({group.weight() / static_cast<float>(offered.size()), reward});
  }
  return pool;
}

}  // namespace

RewardList RewardsSet::rollNoDuplicates(int multiplier) const {
  std::vector<Candidate> pool = candidatesIn(_rewards, multiplier);
  std::vector<IReward> drawn;
  // The + 1 lets _maxCount itself come up.
  for (int left = Random::range(_minCount, _maxCount + 1); left > 0 && !pool.empty(); --left) {
    const Candidate pick = Exts::randomWeighted(pool, [](const Candidate& candidate) { return candidate.weight; });
    drawn.push_back(pick.reward);
    // Equal copies carry equal weight, so it does not matter which of them goes.
    pool.erase(std::find(pool.begin(), pool.end(), pick));
  }
  return drawn;
}

Findings RewardsSet::validate(bool /*requireAllKeys*/) const {
  Findings findings;
  if (_minCount < 1) findings.emplace_back("Min count must be at least 1");
  if (_maxCount < _minCount) findings.emplace_back("Max count must be at least min count");
  return findings;
}

}  // namespace brisk
