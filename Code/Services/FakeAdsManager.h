#pragma once

#include "Code/Services/IAdsManager.h"

namespace brisk {

/// Ads for a developer's run: always ready, never shown, and rewarded at the toss of a coin.
class FakeAdsManager final : public IAdsManager {
 public:
  FakeAdsManager();

  IRxVal<IRewardedAdState> rewardedAdState() const override;

 private:
  WatchRewarded _watch;
};

}  // namespace brisk
