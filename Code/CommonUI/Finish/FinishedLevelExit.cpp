#include "Code/CommonUI/Finish/FinishedLevelExit.h"

#include <utility>
#include <vector>

#include "Code/Economy/Currencies.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

constexpr float claimDelaySeconds = 0.1f;

struct PendingClaim {
  RewardList rewards;
  bool silently;
  PreferenceStore::Hold hold;
};

std::vector<PendingClaim>& pendingClaims() {
  static std::vector<PendingClaim> claims;
  return claims;
}

void runPendingClaims() {
  for (const PendingClaim& claim : std::exchange(pendingClaims(), {})) {
    Currencies::instance().claimRewards(claim.rewards, claim.silently);
  }
}

const LoadTimeReset reset{"FinishedLevelExit", [] { pendingClaims().clear(); }, ResetOrder::Game};

}  // namespace

FinishedLevelExit::FinishedLevelExit(Closure<void()> settle) : _settle(std::move(settle)) {}

void FinishedLevelExit::leave(const RewardList& rewards, Claim claim) const {
  if (std::exchange(_hasLeft.value(), true)) return;
  pendingClaims().push_back({rewards, claim == Claim::Silent, PreferenceStore::instance().hold(runPendingClaims)});
  ASync::delayedAction(claimDelaySeconds, runPendingClaims);
  if (_settle) _settle();
  Scene::requestReload();
}

UIButton::Data FinishedLevelExit::continueButton(const RewardList& rewards, Claim claim) const {
  return UIButton::Data([exit = *this, rewards, claim] { exit.leave(rewards, claim); });
}

LevelFinishedRewardData::UpgradeDataUsingRewards FinishedLevelExit::adOffer(const IAdsManager::WatchRewarded& watch,
                                                                            const RewardList& rewards,
                                                                            const RewardList& extra,
                                                                            const IRxVal<std::string>& text) const {
  std::vector<IReward> all = extra.items();
  all.insert(all.end(), rewards.begin(), rewards.end());
  const auto onAdEnded = [exit = *this, all = RewardList(std::move(all))](bool earned) {
    if (earned) exit.leave(all);
  };
  const auto watchAd = [watch, onAdEnded] { watch("doubleLevelRewards").subscribe(onAdEnded); };
  return {.from = rewards, .to = extra, .text = text, .upgrade = UIButton::Data(watchAd)};
}

}  // namespace brisk
