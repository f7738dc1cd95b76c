/*
 * Applies changes of health and turns their outcome into the end of a run. Deadly damage ends it
 * through `addToHealth`, the drain beyond the map through `checkLevelEnd`, and the end of the road
 * through `reachedEnd`. Each of them hands over to `RunResults`, which sets the final state.
 */
#include "Code/Runner/Referee.h"

#include "Code/Lib/Kit/ParticlesController.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Code/Runner/PlayerUnit.h"
#include "Code/Runner/Run.h"
#include "Code/Runner/RunResults.h"
#include "Engine/Core/Clock.h"

namespace brisk::runner {

float Referee::scaledForLevel(float value, int level) {
  constexpr float growthPerLevel = 0.0053F;
  // At level 100 a change of -20 becomes -20 * 1.53 = -30.6.
  return value * (1 + static_cast<float>(level) * growthPerLevel);
}

void Referee::addToHealth(float value, bool canDie, bool useFormula) const {
  const auto mode = _run.playingMode();
  if (!mode) return;
  const bool isLevel = *mode == CommonGameMode::Level;
  const float before = _unit.health();
  _unit.setHealth(before + (useFormula && isLevel ? scaledForLevel(value, _run.level()) : value));

  const bool isAlive = _unit.health() > 0;
  // Heals and deadly hits show no particles.
  if (value < 0 && isAlive) {
    ParticlesController::instance().playOneTime(_unit.position(), _run.game.damageParticles(), true, None,
                                                Some::a(_unit.mainUnit()->damageColor()));
  }
  // Only the change that takes health from above 0 to 0 ends the run, so later damage can't end it
  // again.
  if (isAlive || before <= 0 || !canDie) return;
  if (isLevel) {
    _results.loseLevel();
  } else {
    _results.finishEndless();
  }
}

void Referee::drawFinishLines() const {
  if (tiers()) tiers()->drawZones(_run.road, _run.game.mapLength(), _run.dfg().roadTr);
}

void Referee::checkLevelEnd(float speed) const {
  const float mapLength = _run.game.mapLength();
  if (!tiers() || _run.traveled() < mapLength) return;
  // Full health lasts for exactly `distance` at a steady speed: at speed 10 and distance 50, a
  // fifth drains each second, and 5 seconds cover 50 units. `canDie` is false because running out
  // here wins the level.
  addToHealth(-(speed / tiers()->distance()) * _unit.maxHealth() * Clock::deltaTime(), false, false);
  if (_unit.health() <= 0) _results.finishLevel(tiers()->rewardsAt(_run.traveled(), mapLength));
}

void Referee::reachedEnd() const {
  const auto mode = _run.playingMode();
  if (!mode) return;
  const float mapLength = _run.game.mapLength();
  if (*mode == CommonGameMode::Endless) {
    _results.finishEndless();
  } else if (tiers() && tiers()->reachesGold(_run.traveled(), mapLength)) {
    _results.finishLevel(tiers()->rewardsAt(_run.traveled(), mapLength));
  } else {
    // Still pays the soft currency collected on the way.
    _results.finishLevel({});
  }
}

const IGenericGameEnding::ThreeTierRewards* Referee::tiers() const {
  return dynamic_cast<const IGenericGameEnding::ThreeTierRewards*>(&_run.game.ending());
}

}  // namespace brisk::runner
