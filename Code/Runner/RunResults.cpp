/*
 * Turns the end of a run into a final game state with its rewards. A lost level only changes the
 * state and notifies the game; the other two endings roll rewards, add the collected soft currency
 * and build the data for the result screen. That data offers a plain exit and, where an ad can be
 * watched, an upgrade.
 */
#include "Code/Runner/RunResults.h"

#include "Code/CommonUI/Finish/FinishedLevelExit.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/EndlessScore.h"
#include "Code/Runner/Run.h"

namespace brisk::runner {
namespace {

using Data = LevelFinishedRewardData;

// A score of 80 needs a best of 50 or less, while a score of 120 needs only 110 or less.
bool earnsBonus(float score, float best) {
  constexpr float highScore = 100;
  constexpr float leadWhenLow = 30;
  constexpr float leadWhenHigh = 10;
  return score - best >= (score < highScore ? leadWhenLow : leadWhenHigh);
}

Data::RewardsOrOffer rewardsOrOffer(const Run& run, const FinishedLevelExit& exit) {
  const auto watch = run.dfg().adsManager->rewardedAdState().value().maybeWatch();
  // The first level gets no ad offer, nor does a run for which no ad can be watched now.
  if (run.level() <= 0 || !watch) return exit.paid();
  return exit.adOffer(*watch, run.game.extraRewards().rollNoDuplicates(1),
                      run.game.watchAdToGainExtraRewards().getRx());
}

}  // namespace

void RunResults::loseLevel() const {
  _run.state.set(ICommonGameState::Dead{CommonGameMode::Level});
  _run.game.onLevelFailed().invoke();
}

void RunResults::finishLevel(const RewardsSet& table) const {
  _run.state.set(ICommonGameState::Finished(CommonGameMode::Level, createLevelFinishedRewardData(table, None)));
  _run.game.onLevelFinished().invoke();
}

void RunResults::finishEndless() const {
  const IRxRef<float> record = Currencies::instance().mostTraveledDistance;
  // Takes the old record before it is overwritten below; both the bonus and the result screen
  // compare with that one.
  const EndlessScore score{endlessScoreFor(_run.traveled()), record.value()};
  RewardList rewards{IReward::SoftCurrencyReward{score.traveled}};
  // Any lead sets the record, though a small one earns no bonus.
  if (score.traveled > score.best) record.set(score.traveled);
  if (earnsBonus(score.traveled, score.best)) {
    for (const IReward& bonus : _run.game.rewardsOnBeatingBestDistance().rollNoDuplicates(1))
      rewards = rewards.add_(bonus);
  }
  _run.game.onLevelFinished().invoke();
  _run.state.set(
      ICommonGameState::Finished(CommonGameMode::Endless, createLevelFinishedRewardData(rewards, Some::a(score))));
}

LevelFinishedRewardData RunResults::createLevelFinishedRewardData(const RewardList& rolled,
                                                                  const Option<EndlessScore>& showTraveled) const {
  // Stays empty for an endless run, which leaves the level index alone.
  Closure<void()> nextLevel;
  if (!showTraveled) {
    // Captures the selection instead of `this`, and reads the index only when it is called.
    nextLevel = [selection = _run.game.levelSelection()] { selection->setLevelIndex(selection->levelIndex() + 1); };
  }
  // The collected currency is merged in before the exit is made, so the exit pays it too.
  const FinishedLevelExit exit = FinishedLevelExit::pay(withCollected(rolled), nextLevel);
  const Data::RewardsOrOffer upgrade = rewardsOrOffer(_run, exit);
  if (!showTraveled) return {Data::RegularRunner{upgrade, exit.continueButton()}};
  return {Data::EndlessRunner{upgrade, exit.continueButton(), showTraveled->traveled, showTraveled->best}};
}

LevelFinishedRewardData RunResults::createLevelFinishedRewardData(const RewardsSet& table,
                                                                  const Option<EndlessScore>& showTraveled) const {
  return createLevelFinishedRewardData(table.rollNoDuplicates(1), showTraveled);
}

// Adds to the first soft currency reward, so 20 rolled and 7 collected show as one reward of 27.
// Without such a reward, the collected amount becomes an entry of its own, and with nothing
// collected the list stays as it was.
RewardList RunResults::withCollected(const RewardList& rewards) const {
  const auto collected = static_cast<float>(collectedRx().value());
  if (collected <= 0) return rewards;
  for (int i = 0; i < rewards.count(); ++i) {
    if (const auto coins = rewards[i].as<IReward::SoftCurrencyReward>()) {
      return rewards.set_(IReward::SoftCurrencyReward{coins->count + collected}, i);
    }
  }
  return rewards.add_(IReward::SoftCurrencyReward{collected});
}

}  // namespace brisk::runner
