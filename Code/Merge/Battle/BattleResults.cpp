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

/// A win makes units dearer by a share of the untripled reward and opens the next level. Won or lost, the battle is a
/// lesson of the tutorial. None of it is stored before the rewards are claimed.
FinishedLevelExit exitOf(const Level& level, bool won, int untripledReward) {
  return FinishedLevelExit([won, untripledReward, prices = level.prices, battles = level.battlesFought,
                            selection = level.game.levelSelection(), next = level.index() + 1] {
    battles.set(math::toInt(battles.value() + 1.0));
    if (!won) return;
    prices.raiseAfterWin(untripledReward);
    selection->setLevelIndex(next);
  });
}

}  // namespace

LevelFinishedRewardData createLevelFinishedRewardData(const Level& level, bool won) {
  const int reward = level.prices.gainedRewardRx(level.valueNeeded).value();
  const int gained = won ? math::toInt(reward * winFactor) : reward;
  FirebaseInit::logAnalytics(won ? "won" : "lost", {{"level", level.index()}});
  const int gainedHC = won ? Exts::random(hardCurrencyBonuses) : 0;

  const FinishedLevelExit exit = exitOf(level, won, reward);
  const bool hasAd = level.dfg().adsManager->rewardedAdState().value().maybeWatch().isSome();
  const Data::UpgradeDataUsingWheel wheel{[exit, gainedHC](int amount) { exit.leave(rewardsOf(amount, gainedHC)); }};
  const Data::WheelResult result{gained, Some::opt(hasAd, wheel),
                                 exit.continueButton(rewardsOf(gained, gainedHC), FinishedLevelExit::Claim::Silent),
                                 gainedHC};
  if (won) return {Data::SpinWheelWon{result}};
  return {Data::SpinWheelLost{result}};
}

}  // namespace brisk::merge
