#include "Code/Merge/Battle/BattleResults.h"

#include <array>

#include "Code/CommonUI/Finish/FinishedLevelExit.h"
#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Merge/Level.h"
#include "Code/Services/FirebaseInit.h"

namespace brisk::merge {
namespace {

using Data = LevelFinishedRewardData;

constexpr double winFactor = 3;
constexpr std::array hardCurrencyBonuses{1, 1, 1, 1, 2, 1, 2, 1, 1, 3};

RewardList rewardsOf(int softCurrency, int hardCurrency) {
  RewardList rewards;
  if (softCurrency > 0) rewards = rewards.add_(IReward::SoftCurrencyReward{static_cast<float>(softCurrency)});
  if (hardCurrency > 0) rewards = rewards.add_(IReward::HardCurrencyReward{static_cast<float>(hardCurrency)});
  return rewards;
}

/// A win makes units dearer by a share of the untripled reward and opens the next level, in the commit of its rewards.
FinishedLevelExit payFor(const Level& level, bool won, int untripledReward, const RewardList& rewards) {
  if (!won) return FinishedLevelExit::pay(rewards);
  return FinishedLevelExit::pay(rewards, [&level, untripledReward] {
    level.prices.raiseAfterWin(untripledReward);
    level.game.levelSelection()->setLevelIndex(level.index() + 1);
  });
}

}  // namespace

LevelFinishedRewardData createLevelFinishedRewardData(const Level& level, bool won) {
  const int reward = level.prices.gainedRewardRx(level.valueNeeded).value();
  const int gained = won ? math::toInt(reward * winFactor) : reward;
  FirebaseInit::logAnalytics(won ? "won" : "lost", {{"level", level.index()}});
  const int gainedHC = won ? Exts::random(hardCurrencyBonuses) : 0;

  const FinishedLevelExit exit = payFor(level, won, reward, rewardsOf(gained, gainedHC));
  const bool hasAd = level.dfg().adsManager->rewardedAdState().value().maybeWatch().isSome();
  // The wheel's multiple includes the amount already paid, and is shown whole, with the gems of the win.
  const auto keep = [exit, gained, gainedHC](int amount) {
    exit.keep(rewardsOf(amount - gained, 0), rewardsOf(amount, gainedHC));
  };
  const Data::UpgradeDataUsingWheel wheel{keep, [exit] { exit.leave(); }};
  const Data::WheelResult result{gained, Some::opt(hasAd, wheel), exit.continueButton(), gainedHC};
  if (won) return {Data::SpinWheelWon{result}};
  return {Data::SpinWheelLost{result}};
}

}  // namespace brisk::merge
