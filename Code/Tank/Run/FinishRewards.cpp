/*
 * Builds the content of the finish screen from the coins gained in the run and the rewards that
 * the caller has rolled. The two are merged into one payment, which also serves as the way out of
 * the level, and a good run may get an ad offer in place of the plain payment. Passing a distance
 * selects the endless layout; the game mode only decides whether the level index moves on.
 */
#include "Code/Tank/Run/FinishRewards.h"

#include <algorithm>
#include <vector>

#include "Code/CommonUI/Finish/FinishedLevelExit.h"
#include "Code/Services/IAdsManager.h"
#include "Code/Tank/Run/RunContext.h"

namespace brisk::tank {
namespace {

constexpr int firstLevelWithOffer = 1;
constexpr float earningsForOffer = 300;

// Earnings join the first coin reward, or are appended when there is none: 50 rolled and 120
// earned give a single reward of 170.
RewardList withEarnings(const RewardList& rolled, float earnings) {
  using Coins = IReward::SoftCurrencyReward;
  if (earnings <= 0) return rolled;
  std::vector<IReward> rewards(rolled.begin(), rolled.end());
  const auto coins = std::find_if(rewards.begin(), rewards.end(), [](const IReward& each) { return each.is<Coins>(); });
  if (coins == rewards.end()) {
    rewards.emplace_back(Coins{earnings});
  } else {
    *coins = Coins{coins->as<Coins>()->count + earnings};
  }
  return rewards;
}

FinishedLevelExit payFor(const RunContext& run, const RewardList& rewards) {
  if (run.state.value().runMode() == CommonGameMode::Endless) return FinishedLevelExit::pay(rewards);
  // The action holds its own copy of `_levelSelection`, not a reference to `run`.
  return FinishedLevelExit::pay(
      rewards, [levels = run.backing._levelSelection] { levels->setLevelIndex(levels->levelIndex() + 1); });
}

}  // namespace

LevelFinishedRewardData createLevelFinishedRewardData(const RunContext& run, const RewardList& defRewardsRolled,
                                                      Option<std::pair<float, float>> showTraveled) {
  using Data = LevelFinishedRewardData;
  const float earnings = run.gainedSoftCurrencyDuringTheGame.value();
  const FinishedLevelExit exit = payFor(run, withEarnings(defRewardsRolled, earnings));

  Data::RewardsOrOffer upgrade = exit.paid();
  const auto watch = run.dfg().adsManager->rewardedAdState().value().maybeWatch();
  // The earnings must be above the limit, so exactly 300 brings no offer, and neither does level
  // 0. The extra reward is rolled only once all three conditions hold.
  if (watch && run.level() >= firstLevelWithOffer && earnings > earningsForOffer) {
    upgrade = exit.adOffer(*watch, run.backing._extraRewards.rollNoDuplicates(1),
                           run.backing._watchAdToGainExtraRewards.getRx());
  }
  if (!showTraveled) return {Data::RegularRunner{upgrade, exit.continueButton()}};
  return {Data::EndlessRunner{upgrade, exit.continueButton(), showTraveled->first, showTraveled->second}};
}

}  // namespace brisk::tank
