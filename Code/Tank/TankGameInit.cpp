/*
 * Runs one play of the game: the constructor wires the parts to state changes and update events,
 * and `update` then drives the rest. In `Playing` control goes on to `play`, which steers first
 * and then gives saws, friends, projectiles and rows their turn. The tank itself is updated in the
 * other states too. An open console stops both `update` and the movement along the road.
 */
#include "Code/Tank/TankGameInit.h"

#include "Code/Frame/GameMusic.h"
#include "Code/Frame/Roadside.h"
#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/ConsoleEntries.h"
#include "Code/Tank/Run/Statistics.h"
#include "Code/Tank/UI/Screens.h"
#include "Code/Tank/Upgrades/UpgradeGate.h"
#include "Code/Tank/Upgrades/UpgradeGates3.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Runtime.h"

namespace brisk::tank {
namespace {

using State = ICommonGameState;

constexpr float secondsBetweenStats = 30;

}  // namespace

TankGame::Init::Init(const TankGame& game, CommonGameInitData cgid) : _run(game, std::move(cgid)) {
  const DataFromGameData& dfg = _run.dfg();
  dfg.tracker.track(DevConsole::instance().subscribe(
      [this](Handle<DevConsole> console) { registerConsoleEntries(*console, _run, _upgrades, _rows); }));
  playGameMusic(_run.state, dfg, dfg.tracker);
  _run.state.subscribeWithoutEmit(dfg.tracker, [this](const State& state) { onStateEntered(state); });
  // Contacts and blocks hang on the general update instead of `play`, with no test of the state
  // here. Contacts are handled before the blocks are updated.
  ASync::instance().onUpdate().subscribe(dfg.tracker, [this](float deltaTime) {
    _contacts.update();
    _blocks.update(deltaTime);
  });
  if (game._roadside) instantiate(*game._roadside, dfg.roadTr)->line(_run.road, dfg);
  // Rows of gates keep coming during play, each with kinds that may not have been seen yet.
  for (const Handle<UpgradeGate> gate :
       _run.backing._upgradeGatesTemplate->owner().componentsInChildren<UpgradeGate>(Inactive::Include)) {
    gate->prepareSprites();
  }
  showScreens(*this);
}

bool TankGame::Init::shouldMove() const { return _run.isPlaying() && !DevConsole::isInstanceOpened(); }

void TankGame::Init::reachedEnd() {
  if (!_run.isPlaying()) return;
  // Logged first, because `_endings` may move on to the next sub-level and the figures belong to
  // the one just finished.
  logStats();
  _endings.reachedEnd();
}

Handle<SceneObject> TankGame::Init::mainObjTr() const { return _run.tank.value()->sceneObject(); }

// A set override wins over the state. A shop with no camera of its own falls through to the menu's
// view, as it is in that list too. During play there is a pose only while a setback is being
// shown.
Option<Handle<SceneObject>> TankGame::Init::cameraPosOverride() const {
  if (_cameraTransformOverride.value()) return _cameraTransformOverride.value();
  const State state = currentState();
  if (state.is<State::Shop>() && _run.backing._shopCameraPos) return _run.backing._shopCameraPos;
  if (state.is<State::MainMenu, State::OfflineEarnings, State::SpinWheel, State::DailyRewards, State::Shop>()) {
    return Some::a(_run.backing._cameraPosMainMenu);
  }
  if (state.is<State::Playing>()) return _setback.cameraPose();
  if (!state.is<State::AutoGenCurrency>()) return None;
  return _run.dfg().maybeAutoGenCurrencyFarmDatas.map(&AutoGenCurrencyFarmDatas::cameraPos);
}

void TankGame::Init::update(Handle<SceneObject> /*cameraTr*/, Handle<SceneObject> /*roadTr*/,
                            float /*distanceTraveled*/, float /*rangeSee*/) {
  if (DevConsole::isInstanceOpened()) return;
  // Other calls of `logStats` do not touch `_lastTimeLogged`, so this interval runs on its own.
  if (Clock::time() - _lastTimeLogged > secondsBetweenStats) {
    logStats();
    _lastTimeLogged = Clock::time();
  }
  if (Runtime::isDevelopment()) _fps.add(1 / Clock::deltaTime());

  const State state = currentState();
  _run.tank.value()->update(_run.levels, !state.is<State::Dead>());
  if (state.is<State::Playing>()) {
    play();
  } else if (!state.is<State::Paused>()) {
    // `Paused` is left out, so a pause keeps the schedule as it stood; `_run.time` does not
    // advance then either.
    _fire = {_run.time, _run.time};  // No burst is owed when the play starts.
  }
}

void TankGame::Init::play() {
  _run.time += Clock::deltaTime();
  // Set on each pass, before the steering uses it, because the width grows at the boss: a road of
  // 6 gives 6 and 3, and later 8 and 4.
  _run.steering.setWidth(_run.maxTankWidthDist(), _run.maxTankWidthDist() / 2);
  _run.steering.update(_run.tankPosition(), _run.road);
  _saws.update();
  _friends.update();
  _projectiles.updateAttackStateMachine(*mainObjTr(), _run.levels, _fire);
  _rows.update();
}

float TankGame::Init::dps() const {
  return _run.firepower().dps(_run.levels, _saws.count(), _friends.count(), Clock::deltaTime());
}

void TankGame::Init::onStateEntered(const State& state) {
  FirebaseInit::logAnalytics("state_change", {{"state", state.toString()}});
  // Comes before the log below, so the figures sent on entering `Playing` are read after the
  // grant. Returning from a pause enters `Playing` again and repeats both.
  if (state.is<State::SpinWheel, State::Playing>()) _upgrades.grantStartUpgrades();
  if (state.is<State::Playing>()) logStats();
}

void TankGame::Init::logStats() const { logStatsToAnalytics(_run, dps(), _boss.bossType()); }

}  // namespace brisk::tank
