#include "Code/Merge/Battle/BattleResults.h"

#include <array>
#include <utility>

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

void addClicks(const PrefValInt& clicks, int count) { clicks.set(math::toInt(clicks.value() + count)); }

/// A win makes units dearer by a share of the untripled reward and opens the next level, and the battle's click on
/// Start moves the tutorial on. None of it is stored before the rewards are claimed.
FinishedLevelExit exitOf(const Level& level, bool won, int untripledReward, int heldClicks) {
  return FinishedLevelExit([won, untripledReward, heldClicks, prices = level.prices, clicks = level.timesClickedBattle,
                            selection = level.game.levelSelection(), next = level.index() + 1] {
    addClicks(clicks, heldClicks);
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

  const int heldClicks = std::exchange(level.hasClickedBattle.value(), false) ? 1 : 0;
  addClicks(level.timesClickedBattle, -heldClicks);
  const FinishedLevelExit exit = exitOf(level, won, reward, heldClicks);
  const bool hasAd = level.dfg().adsManager->rewardedAdState().value().maybeWatch().isSome();
  const Data::UpgradeDataUsingWheel wheel{[exit, gainedHC](int amount) { exit.leave(rewardsOf(amount, gainedHC)); }};
  const Data::WheelResult result{gained, Some::opt(hasAd, wheel),
                                 exit.continueButton(rewardsOf(gained, gainedHC), FinishedLevelExit::Claim::Silent),
                                 gainedHC};
  if (won) return {Data::SpinWheelWon{result}};
  return {Data::SpinWheelLost{result}};
}

}  // namespace brisk::merge
