/*
 * Carries out a touch: rewards, changes to health, speed, jump and currency, then effects and the
 * push. A vanishing touch comes once, while a staying one may come on every physics step.
 */
#include "Code/Runner/Obstacles/ObstacleTouch.h"

#include "Code/Economy/Currencies.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Code/Runner/Obstacles/GenericObstacle.h"
#include "Code/Runner/Obstacles/ObstacleData.h"
#include "Code/Runner/Pace.h"
#include "Code/Runner/PlayerUnit.h"
#include "Code/Runner/Referee.h"
#include "Code/Runner/RunResults.h"

namespace brisk::runner {
namespace {

void claimRewards(const ObstacleData& data) {
  const RewardList rewards = data._rewardsToGive.rollNoDuplicates(1);
  if (!rewards.empty()) Currencies::instance().claimRewards(rewards, false);
}

}  // namespace

void ObstacleTouch::vanishing(const GenericObstacle& obstacle, const ObstacleData& data) const {
  claimRewards(data);
  changeRun(data);
  obstacle.playVanishingTouch(_unit.mainUnit()->sceneObject());
  // Set after the effects, so that they play on the unit that made the touch.
  if (const auto& id = obstacle.changeMainUnitId()) _unit.selectedUnit().set(*id);
  push(obstacle);
}

void ObstacleTouch::staying(const GenericObstacle& obstacle, const ObstacleData& data) const {
  changeRun(data);
  claimRewards(data);
  obstacle.playStayingTouch(_unit.mainUnit()->sceneObject());
  push(obstacle);
}

// Amounts are added whole on each call, not scaled by time: a health value of -0.01 over 50 steps
// asks for -0.5 in all. Only a loss shows a hit.
void ObstacleTouch::changeRun(const ObstacleData& data) const {
  if (data._addToHealthValue < 0) _unit.mainUnit()->showHit();
  _referee.addToHealth(data._addToHealthValue, true, true);
  _pace.addToSpeed(data._addToCameraSpeed);
  _pace.jumpFor(data._addJumpBoostTime);
  _results.collect(data._addToGainedSoftCurrency);
}

void ObstacleTouch::push(const GenericObstacle& obstacle) const {
  if (obstacle.addToTravelDistanceOnTouch() != 0) _pace.bounce(obstacle.addToTravelDistanceOnTouch());
}

}  // namespace brisk::runner
