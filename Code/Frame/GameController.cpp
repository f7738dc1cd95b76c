/*
 * Starts a scene and then drives it frame by frame. `onCreated` installs the style and translation
 * tables and the services before `init` builds the mode from one record of content and scene
 * objects; the follower and the road mesh come last, because they need the mode's road. Each frame
 * eases the camera, advances the distance if the mode wants to move, and then updates the mode.
 * The travelled distance is the state they share: this class writes it, also through the two
 * closures in the record, and the mode reads it there.
 */
#include "Code/Frame/GameController.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Economy/Currencies.h"
#include "Code/Frame/ConsoleEntries.h"
#include "Code/Frame/GameData.h"
#include "Code/Frame/RoadMeshGen.h"
#include "Code/Frame/RoadPoints.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Lib/UI/Styles/StyleApplier.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/InitializeEngineServices.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/DebugShapes.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiRect.h"

namespace brisk {
namespace {

/// The easing steps by frames, and is tuned for this rate.
constexpr int targetFrameRate = 60;

Handle<GameController> liveController;
// Last, because the services' own resets would drop the "start" event.
const LoadTimeReset loadTimeReset{"GameController", &GameController::reset, ResetOrder::Last};

void countQuitOrPause() {
  // Adding 1.0 makes the sum a double, so the addition itself cannot overflow an int.
  const IRxRef<int> count = Currencies::instance().numberOfQuitsOrPauses;
  count.set(math::toInt(count.value() + 1.0));
}

}  // namespace

REGISTER_KIND(Component, GameController);

Handle<GameController> GameController::instance() { return liveController; }

void GameController::reset() {
  liveController = {};
  FirebaseInit::logAnalytics("start");
}

const StyleSupplier* GameController::styleSupplier() { return StyleSupplier::instance(); }

const RoadPoints& GameController::roadPoints() const {
  if (!_init) throw std::logic_error("There is no road before the mode has started");
  return _init->roadPoints();
}

void GameController::onCreated() {
  StyleSupplier::setInstance(&_gameData->styleSupplier());
  Translations::setInstance(_gameData->translations());
  InitializeEngineServices::instance();
  _tracker.track(FirebaseInit::instance().subscribe([](const auto&) { EngineLog::info("FirebaseInit done"); }));
  Runtime::setTargetFrameRate(targetFrameRate);
  // Set before `init`, so that code which runs while the mode is being made can already find the
  // controller through `instance()`.
  liveController = this;
  init();
}

void GameController::init() {
  EngineLog::info(format("GameController init for {0}", _gameData->name()));
  const IGameControlData& modeData = _gameData->gameControlData();
  const DataFromGameData dfg = makeRecord();
  registerConsoleEntries(modeData.levelSelection(), _tracker);

  _init = modeData.createInit(dfg);
  // `roadPoints()` throws until `_init` is set, so this must follow `createInit`. The follower is
  // also what `onFrame` tests: if making the mode throws, there is none, and the frames do
  // nothing.
  _follower.emplace(roadPoints(), dfg.roadTr, _cameraTransform, _mainObjPlacement);
  _init->mainObjTr()->setPosition(_mainObjPlacement->position());
  buildRoad(dfg.roadWidth);
}

DataFromGameData GameController::makeRecord() {
  DataFromGameData dfg = _gameData->toRecord();
  // Both refs share one value, so a speed that the mode sets through the record is the one that
  // `advanceAlongRoad` reads.
  _cameraSpeed = dfg.cameraSpeed;
  dfg.purchasingManager = _gameData->purchasingManager();
  dfg.adsManager = &_gameData->adsManager();
  dfg.cameraTr = _cameraTransform;
  dfg.roadTr = _roadMeshGen->sceneObject();
  dfg.mainCamera = _mainCamera;
  dfg.tracker = _tracker;
  dfg.roadMeshGen = _roadMeshGen;
  dfg.traveledRx = _distanceTraveledRx;
  dfg.rangeSee = _rangeSee;
  dfg.uiParent = _uiParent;
  dfg.canvas = _canvas;

  // A revive may arrive from an ad after the scene is gone.
  const Handle<GameController> self = this;
  // The game mode is ignored here: a restart moves only the distance, and the mode sets its own
  // state.
  dfg.startFromTheStart = [self](RestartType type, CommonGameMode) {
    if (self) self->restartDistance(type);
  };
  dfg.addToDistanceTraveled = [self](float delta) {
    if (self) self->addToDistanceTraveled(delta);
  };
  return dfg;
}

void GameController::buildRoad(float width) const {
  if (const auto texture = _gameData->gameControlData().roadTexture()) {
    _roadMeshGen->setup(*texture, 0, width, roadPoints());
  } else {
    // A mode without a texture shows no generated road, so whatever mesh the scene object held is
    // removed.
    _roadMeshGen->clear();
  }
}

void GameController::onFrame() {
  if (!_follower) return;
  // Read before the mode's update, so a state that changes in `update` reaches these toggles in
  // the next frame.
  _isEndless.SetInstant(_init->currentState().runMode());
  _follower->easeCameraToOverride(*_init);
  if (_init->shouldMove()) advanceAlongRoad();
  _init->update(_cameraTransform, _roadMeshGen->sceneObject(), _distanceTraveledRx.value(), _rangeSee);
}

// Tries the step before taking it. At distance 10, speed 3 and a frame of 0.02 seconds it looks up
// 10.06; if the road has no point there, the distance stays at 10 and the mode is told instead.
// That repeats in each frame for as long as `shouldMove` holds.
void GameController::advanceAlongRoad() {
  const float distance = _distanceTraveledRx.value() + _cameraSpeed.value() * Clock::deltaTime();
  const auto position = roadPoints().getPositionOnRoadLine(distance, 0);
  if (!position) return _init->reachedEnd();
  _follower->moveTo(position->point, *_init);
  // Subscribers to the distance run after the follower has moved, so they find the scene already
  // at the new point.
  _distanceTraveledRx.set(distance);
  _follower->pullFollowers(*_init);
}

void GameController::restartDistance(RestartType type) const {
  switch (type) {
    case RestartType::FromStart:
      return _distanceTraveledRx.set(0);
    case RestartType::FromCheckpoint:
      // With a sight range of 30, a distance of 100 steps back to 70, while 12 would give -18 and
      // is held at 0, the start of the road.
      return _distanceTraveledRx.set(std::max(0.0F, _distanceTraveledRx.value() - _rangeSee));
  }
  // There is no default case above, which lets the compiler warn when a restart type is added but
  // not handled.
  throw std::invalid_argument("There is no such restart type");
}

void GameController::addToDistanceTraveled(float delta) const {
  // A mode may move the distance while it is still being made, when the road's end is not known yet.
  const float end = _init ? roadPoints().totalRoadLength() : math::infinity;
  _distanceTraveledRx.set(math::clamp(_distanceTraveledRx.value() + delta, 0.0F, end));
}

void GameController::onDestroyed() {
  // Cleared only while it still names this controller, so that one created later, which has
  // already registered itself, stays reachable.
  if (liveController.get() == this) liveController = {};
  // Disposed here and not left to the member destructors, so the subscriptions end while `_init`,
  // which they may have captured, still exists.
  _tracker.dispose();
}

void GameController::onAppQuit() { countQuitOrPause(); }

void GameController::onAppPause(bool pauseStatus) {
  if (pauseStatus) countQuitOrPause();
}

void GameController::onAppFocus(bool hasFocus) {
  if (!hasFocus) countQuitOrPause();
}

void GameController::drawDebugShapes(DebugCanvas& canvas) const {
  if (!_init) return;
  constexpr float spacing = 5;
  Option<Vector3> previous;
  // The walk ends at the first step that has no point on the road: 12 units of road give points at
  // 0, 5 and 10, and so two lines.
  for (int step = 0; const auto at = roadPoints().getPositionOnRoadLine(static_cast<float>(step) * spacing, 0);
       ++step) {
    const Vector3 point = Exts::withY(at->point, 0);
    if (previous) canvas.drawLine(*previous, point, Color::yellow());
    previous = Some::a(point);
  }
}

// Looks only at style appliers, and checks them against this asset's own tables instead of the
// shared instance, which `onCreated` sets; so it needs no running scene.
Findings GameController::validationEndCallback(const ImmArray<Handle<EngineObject>>& allValidatedObjects,
                                               bool /*wasEverythingValidated*/,
                                               const SpawnableObjects& /*spawnableObjects*/,
                                               bool /*requireAllKeys*/) const {
  Findings findings;
  for (const auto object : allValidatedObjects) {
    const auto applier = object.as<StyleApplier>();
    if (!applier) continue;
    for (const Error& finding : applier->errors(_gameData->styleSupplier())) {
      findings.emplace_back(format("{0}: {1}", applier->owner().path(), finding.asString()), applier);
    }
  }
  return findings;
}

}  // namespace brisk
