#pragma once

#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Services/IAdsManager.h"

namespace brisk {

/// The way out of one finished level. Make one for each Finished state and give a copy to every action of its screen:
/// only the first of them to leave does anything, however late an ad answers.
///
/// The rewards are claimed a moment after the reload, so that the new scene shows them. Until then the preference store
/// holds its commit, and whatever must save sooner (a pause, a quit, a purchase) claims first: the level and its
/// rewards are saved together or not at all.
class FinishedLevelExit {
 public:
  enum class Claim : bool { Shown, Silent };

  /// `settle` stores what else the level changes, such as the next level after a win, in the commit of the rewards;
  /// leave it out when there is nothing. It may run when the scene is gone, so it must not capture the live mode.
  explicit FinishedLevelExit(Closure<void()> settle = {});

  void leave(const RewardList& rewards, Claim claim = Claim::Shown) const;

  UIButton::Data continueButton(const RewardList& rewards, Claim claim = Claim::Shown) const;

  /// Offers `extra` on top of `rewards` for watching an ad. An ad that is skipped leaves the screen as it is.
  LevelFinishedRewardData::UpgradeDataUsingRewards adOffer(const IAdsManager::WatchRewarded& watch,
                                                           const RewardList& rewards, const RewardList& extra,
                                                           const IRxVal<std::string>& text) const;

 private:
  Closure<void()> _settle;
  Ref<bool> _hasLeft{false};
};

}  // namespace brisk
