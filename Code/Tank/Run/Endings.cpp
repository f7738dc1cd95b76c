/*
 * Decides what follows a hit, the end of a sub-level or a beaten boss. A hit takes a shield level
 * if there is one, otherwise a heart; with hearts left the tank goes back to a checkpoint, without
 * them the run is over. The outcome is passed on through the run's state, and hits outside play
 * are ignored.
 */
#include "Code/Tank/Run/Endings.h"

#include "Code/Services/FirebaseInit.h"
#include "Code/Tank/Player/Hearts.h"
#include "Code/Tank/Run/FinishRewards.h"
#include "Code/Tank/Run/RunContext.h"
#include "Code/Tank/Run/SetbackView.h"

namespace brisk::tank {
namespace {

constexpr int firstLevelWithSubLevels = 3;

}  // namespace

void Endings::wasDamaged() {
  if (!_run.isPlaying() || _run.invincibility.value()) return;
  _run.feedback.crash(_run.tankPosition().xz());
  if (lowerLevel(_run.levels.shieldCount)) {
    Feedback::play(_run.backing._shieldBreakSound);
    return;
  }
  Feedback::play(_run.backing._playerDieSound);
  _hearts.loseOne();
  if (_hearts.healthNow().value() > 0) {
    // Read before the restart changes the distance: a crash at 120 with the checkpoint at 100
    // makes a setback of 20.
    const float crashedAt = _run.traveled();
    _run.dfg().startFromTheStart(RestartType::FromCheckpoint, _run.state.value().runMode());
    _setback.start(crashedAt - _run.traveled());
  } else {
    loseLastHeart();
  }
}

void Endings::loseLastHeart() {
  // An endless run does not fail: its last heart finishes it, with rewards.
  if (_run.state.value().runMode() == CommonGameMode::Endless) {
    // Kept as is: dashboards are matched on this key, which holds the earnings and not the distance.
    FirebaseInit::logAnalytics("died-endless", {{"traveled", _run.gainedSoftCurrencyDuringTheGame.value()}});
    finish();
    return;
  }
  _run.state.set(ICommonGameState::Dead{CommonGameMode::Level});
  Feedback::play(_run.backing._levelFailedSound);
  logWithLevel("died-regular");
}

void Endings::restartSameSubLevel(RestartType type, CommonGameMode mode) {
  _run.dfg().startFromTheStart(type, mode);
  _run.state.set(ICommonGameState::Playing{mode});
  // Clears just the losses, so extra hearts stay.
  _hearts.refill();
}

void Endings::reachedEnd() {
  logWithLevel("reached-end");
  const int next = _run.subLevel.value() + 1;
  // With 5 sub-levels, the end of number 4 makes next 5 and finishes the level. Levels 1 and 2
  // finish at their first end.
  if (next == _run.backing._subLevelsPerlevel || _run.level() < firstLevelWithSubLevels) {
    finish();
    return;
  }
  Feedback::play(_run.backing._levelCompleteSound);
  // Set ahead of the restart, so that it starts with the new number.
  _run.subLevel.set(next);
  _run.dfg().startFromTheStart(RestartType::FromStart, _run.state.value().runMode());
}

void Endings::finish() {
  Feedback::play(_run.backing._levelCompleteSound);
  _run.state.set(ICommonGameState::Finished(_run.state.value().runMode(), createLevelFinishedRewardData(_run)));
}

void Endings::bossBeaten() {
  // Counts as a finished level whatever mode was running.
  _run.state.set(ICommonGameState::Finished(CommonGameMode::Level, createLevelFinishedRewardData(_run)));
}

void Endings::logWithLevel(const char* event) const {
  FirebaseInit::logAnalytics(event, {{"level", _run.level()}, {"subLevel", _run.subLevel.value()}});
}

}  // namespace brisk::tank
