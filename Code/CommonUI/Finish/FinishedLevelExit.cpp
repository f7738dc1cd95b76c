/*
 * Settles the rewards of a finished level and reloads the scene. `pay` and `keep` claim at once,
 * while `leave` puts its extra in a static list that outlasts the screen. The delayed action and
 * the preference store's hold both run that list, and whichever comes first empties it. Copies of
 * one exit share `_hasLeft` and `_kept` through Refs, so leaving by one copy closes them all.
 */
#include "Code/CommonUI/Finish/FinishedLevelExit.h"

#include <cmath>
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

// Each entry owns its hold, so the store's commit waits as long as the claim is in the list.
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
  // The list is emptied before the first claim, so a second or nested call finds nothing to pay.
  // The exchanged entries, and their holds, live until the loop ends.
  for (const PendingClaim& claim : std::exchange(pendingClaims(), {})) {
    Currencies::instance().claimRewards(claim.rewards, claim.silently);
  }
}

// Drops what is still pending instead of claiming it.
const LoadTimeReset reset{"FinishedLevelExit", [] { pendingClaims().clear(); }, ResetOrder::Game};

/// The screen shows an amount below a thousand as its ceiling, so that is what the wallet gains.
float whole(float count) { return std::ceil(count); }

// 12.3 coins become 13. Rewards other than the three currencies pass unchanged. Rounding twice
// does no harm, as a whole number is its own ceiling.
IReward inWholeUnits(const IReward& reward) {
  return reward.match(
      [](const IReward::SoftCurrencyReward& coins) { return IReward{IReward::SoftCurrencyReward{whole(coins.count)}}; },
      [](const IReward::HardCurrencyReward& gems) { return IReward{IReward::HardCurrencyReward{whole(gems.count)}}; },
      [](const IReward::ExtraCurrencyReward& extra) {
        return IReward{IReward::ExtraCurrencyReward{whole(extra.count), extra.currencyData}};
      },
      [&reward](const auto&) { return reward; });
}

RewardList inWholeUnits(const RewardList& rewards) {
  std::vector<IReward> whole;
  for (const IReward& reward : rewards) whole.push_back(inWholeUnits(reward));
  return whole;
}

}  // namespace

FinishedLevelExit::FinishedLevelExit(RewardList paid) : _paid(std::move(paid)) {}

FinishedLevelExit FinishedLevelExit::pay(const RewardList& earned, const Closure<void()>& settle) {
  FinishedLevelExit exit{inWholeUnits(earned)};
  // Runs before the claim and in the same call, so both fall into one commit.
  if (settle) settle();
  Currencies::instance().claimRewards(exit._paid, true);
  return exit;
}

void FinishedLevelExit::leave(const RewardList& extra, Claim claim) const {
  // Reads and sets the shared flag in one step. A later caller returns here, and its `extra` is
  // neither paid nor shown.
  if (std::exchange(_hasLeft.value(), true)) return;
  if (!extra.empty()) {
    pendingClaims().push_back(
        {inWholeUnits(extra), claim == Claim::Silent, PreferenceStore::instance().hold(runPendingClaims)});
    ASync::delayedAction(claimDelaySeconds, runPendingClaims);
  }
  // These rewards were paid in `keep`, so only the event that shows them is pushed. Claiming them
  // again would pay twice.
  if (RewardList kept = std::exchange(_kept.value(), {}); !kept.empty()) {
    ASync::delayedAction(claimDelaySeconds, [kept] { Currencies::instance().onRewardsClaimed.push({kept, nothing}); });
  }
  Scene::requestReload();
}

void FinishedLevelExit::keep(const RewardList& extra, const RewardList& shownAs) const {
  if (_hasLeft.value()) return;
  Currencies::instance().claimRewards(inWholeUnits(extra), true);
  const RewardList shown = inWholeUnits(shownAs);
  // Repeated calls add up, and `leave` shows them together.
  _kept.value().insert(_kept.value().end(), shown.begin(), shown.end());
}

UIButton::Data FinishedLevelExit::continueButton() const {
  return UIButton::Data([exit = *this] { exit.leave(); });
}

LevelFinishedRewardData::UpgradeDataUsingRewards FinishedLevelExit::adOffer(const IAdsManager::WatchRewarded& watch,
                                                                            const RewardList& extra,
                                                                            const IRxVal<std::string>& text) const {
  // Rounded up front, so that the offer on the screen and the amount handed to `leave` are the
  // same.
  const auto onAdEnded = [exit = *this, extra = inWholeUnits(extra)](bool earned) {
    if (earned) exit.leave(extra);
  };
  const auto watchAd = [watch, onAdEnded] { watch("doubleLevelRewards").subscribe(onAdEnded); };
  return {.from = _paid, .to = inWholeUnits(extra), .text = text, .upgrade = UIButton::Data(watchAd)};
}

}  // namespace brisk
