/*
 * Runs one game of the road runner: it builds the road and the collaborators, then drives them
 * frame by frame. `update` moves the pace and the unit on in each state, but lets `play` steer,
 * look for the level's end and spawn obstacles only while a mode is being played. A restart reuses
 * the same objects and does not build them anew.
 */
#include "Code/Runner/GenericGameInit.h"

#include "Code/Frame/GameMusic.h"
#include "Code/Frame/Roadside.h"
#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Runner/GenericGameUI.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Code/Runner/RandomRoad.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/UiRect.h"

namespace brisk::runner {
namespace {

using State = ICommonGameState;

}  // namespace

// Members are built in the order the class declares them, and later ones take earlier ones as
// arguments. `_run` has to stand before `_unit`, and the obstacles after the pace, the unit, the
// results and the referee.
GenericGame::Init::Init(const GenericGame& game, const CommonGameInitData& cgid)
    : _run{game, cgid, randomRoad(game.roadSegments(), game.mapLength(), game.maxRoadBendAngle())},
      _pace(cgid.dfg.cameraSpeed, cgid.dfg.addToDistanceTraveled),
      _steering({.camera = cgid.dfg.mainCamera,
                 .sidewaysSpeed = game.sidewaysSpeed(),
                 .roadWidth = cgid.dfg.roadWidth,
                 .reach = cgid.dfg.roadWidth}),
      _unit(_run),
      _results(_run),
      _referee(_run, _unit, _results),
      _planner({.rules = game.obstacles(),
                .level = cgid.level,
                .mapLength = game.mapLength(),
                .startingOffset = game.obstacleStartingOffset(),
                .gap = game.blocksRowEveryXTraveled()}),
      _obstacles(_run, _pace, _unit, ObstacleTouch(_pace, _unit, _referee, _results)) {
  const DataFromGameData& dfg = _run.dfg();
  dfg.tracker.track(_run.levelTracker);
  _run.levelTracker.track([this] { _pace.endPushes(); });
  playGameMusic(_run.state, dfg, _run.levelTracker);
  if (const auto roadside = game.roadside()) instantiate(*roadside, dfg.roadTr)->line(_run.road, dfg);
  // Has to come last: the first level starts before this call returns, and it needs the members,
  // the music and the roadside in place.
  instantiate(game.uiTemplate(), dfg.uiParent->sceneObject())->init(*this);
}

Handle<SceneObject> GenericGame::Init::mainObjTr() const { return _unit.mainUnit()->sceneObject(); }

Handle<RigidBody> GenericGame::Init::mainObjRb() const { return _unit.mainUnit()->rigidbody(); }

// A pose set by a screen wins over the one for the state. None, as while playing, means there is
// no override.
Option<Handle<SceneObject>> GenericGame::Init::cameraPosOverride() const {
  if (_cameraTransformOverride.value()) return _cameraTransformOverride.value();
  const State state = currentState();
  if (state.is<State::MainMenu, State::SpinWheel, State::DailyRewards>()) return Some::a(_run.game.cameraPosMainMenu());
  if (state.is<State::Shop>()) return Some::a(_run.game.shopCameraPos());
  if (!state.is<State::AutoGenCurrency>()) return None;
  return _run.dfg().maybeAutoGenCurrencyFarmDatas.map(&AutoGenCurrencyFarmDatas::cameraPos);
}

void GenericGame::Init::update(Handle<SceneObject> /*cameraTr*/, Handle<SceneObject> /*roadTr*/, float distanceTraveled,
                               float rangeSee) {
  // An open console drops the whole frame, so the restart flag also stays set until the next real
  // step.
  if (DevConsole::isInstanceOpened()) return;
  _hasJustRestarted = false;
  const Option<CommonGameMode> mode = _run.playingMode();
  // Read before `play` steers, so that `showMotion` can tell how far the unit moved sideways in
  // this frame.
  const float offsetBefore = horizontalOffset().value();

  // Tested before `tick`, to see the time as it stood before this frame.
  if (mode == Some::a(CommonGameMode::Level) && _pace.time() <= 0) _referee.drawFinishLines();
  _pace.tick(mode.isSome());
  _unit.mainUnit()->update(_unit.healthPercentage(), distanceTraveled);
  if (mode) play(*mode, rangeSee);
  showMotion(offsetBefore);
}

void GenericGame::Init::play(CommonGameMode mode, float rangeSee) {
  // Goes first, so the end check and the planner below get the speed after this frame's step.
  _pace.advance(mode, _run.level(), _run.traveled());
  _steering.update(_unit.position(), _run.road);
  if (mode == CommonGameMode::Level) _referee.checkLevelEnd(_pace.speed());
  _planner.plan({.mode = mode,
                 .traveled = _run.traveled(),
                 .rangeSee = rangeSee,
                 .healthPercentage = _unit.healthPercentage(),
                 .speed = _pace.speed()},
                [this](const ObstacleData& obstacle, float cursor) { _obstacles.spawn(obstacle, cursor); });
}

void GenericGame::Init::showMotion(float offsetBefore) const {
  const State state = currentState();
  // Health of 0 counts as a wreck only in an endless run. In a level it takes the Dead state.
  const bool hasCrashed = state.runMode() == CommonGameMode::Endless && _unit.health() <= 0;
  // The change in offset over the frame time: from 1.0 to 1.1 in 0.02 seconds is a speed of 5.
  _unit.mainUnit()->showMotion({.sidewaysSpeed = (horizontalOffset().value() - offsetBefore) / Clock::deltaTime(),
                                .isAirborne = _pace.isJumping(),
                                .isBoosted = _pace.isPushedForward(),
                                .isWrecked = hasCrashed || state.is<State::Dead>()});
}

void GenericGame::Init::restartSameSubLevel(RestartType type, CommonGameMode mode) {
  _run.dfg().startFromTheStart(type, mode);
  _hasJustRestarted = true;
  // A push from before the restart would otherwise carry on into the new attempt.
  _pace.endPushes();
  // Keeps the sideways offset the player had.
  _unit.snapToRoad(horizontalOffset().value());
  setState(State::Playing{mode});
  _unit.setHealth(_unit.maxHealth());
}

}  // namespace brisk::runner
