#pragma once

#include <vector>

#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Services/IAdsManager.h"

namespace brisk {

/// The end of one level, made in the frame in which the level ends. Give a copy to every action of its screen: only the
/// first of them to leave does anything, however late an ad answers.
///
/// What the level earned is paid at once, with whatever else the level changes, in the commit of that frame: a quit or
/// a kill on the result screen costs the player no more than what the screen still offers on top, and a restart never
/// pays twice. That extra is claimed a moment after the reload, so that the new scene shows it; until then the
/// preference store holds its commit, and whatever must save sooner (a pause, a quit, a purchase) claims it first.
class FinishedLevelExit {
 public:
  enum class Claim : bool { Shown, Silent };

  /// Pays `earned`, with currencies in whole units, silently, since the result screen shows it. `settle` stores the
  /// rest, such as the next level after a win, in the same commit. The next scene is prepared while the screen is up.
  static FinishedLevelExit pay(const RewardList& earned, const Closure<void()>& settle = {});

  /// What `pay` gave, as the screen should show it.
  const RewardList& paid() const { return _paid; }

  /// Reloads the scene, and then claims `extra` and shows what `keep` was told to.
  void leave(const RewardList& extra = {}, Claim claim = Claim::Shown) const;

  /// Pays `extra` at once, silently, in the commit of this frame, for `leave` to show as `shownAs` and not to pay
  /// again: a prize that is settled before the screen reveals it, such as where a wheel will stop, survives a quit in
  /// between. `shownAs` may be the whole prize, of which `pay` gave a part. Once the screen is left it pays nothing.
  void keep(const RewardList& extra, const RewardList& shownAs) const;

  UIButton::Data continueButton() const;

  /// Offers `extra` on top of what was paid for watching an ad. An ad that is skipped leaves the screen as it is.
  LevelFinishedRewardData::UpgradeDataUsingRewards adOffer(const IAdsManager::WatchRewarded& watch,
                                                           const RewardList& extra,
                                                           const IRxVal<std::string>& text) const;

 private:
  explicit FinishedLevelExit(RewardList paid);

  RewardList _paid;
  Ref<bool> _hasLeft{false};
  /// What `keep` paid, as it is to be shown.
  Ref<std::vector<IReward>> _kept;
};

}  // namespace brisk
