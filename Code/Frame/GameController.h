#pragma once

#include <memory>
#include <optional>

#include "Code/Economy/HorizontalControlType.h"
#include "Code/Economy/Quantities.h"
#include "Code/Frame/RoadFollower.h"
#include "Code/Lib/Functional/Validation.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/UI/Toggles/StateToggleEnum.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Camera;
class Canvas;
class DebugCanvas;
class GameData;
class RoadMeshGen;
class StyleSupplier;
class UiRect;

/// The component on which a game's scene rests. It starts the services and the mode that its `GameData` names, and in
/// every frame moves the camera and the main object along the mode's road before it hands the frame to the mode.
class GameController final : public Component, public IValidationEndCallback {
 public:
  /// Empty between scenes.
  static Handle<GameController> instance();
  static void reset();

  Handle<GameData> gameData() const { return _gameData; }
  static const StyleSupplier* styleSupplier();
  /// Null while the mode starts, and after it failed to.
  IGameControlData::Init* mode() const { return _init.get(); }
  /// Throws without a mode.
  const RoadPoints& roadPoints() const;

  /// The road's centre line.
  void drawDebugShapes(DebugCanvas& canvas) const;
  /// Finds the style ids that this game's tables lack.
  Findings validationEndCallback(const ImmArray<Handle<EngineObject>>& allValidatedObjects, bool wasEverythingValidated,
                                 const SpawnableObjects& spawnableObjects, bool requireAllKeys) const override;

  void onCreated() override;
  void onFrame() override;
  void onDestroyed() override;
  void onAppQuit() override;
  void onAppPause(bool pauseStatus) override;
  void onAppFocus(bool hasFocus) override;

 private:
  void init();
  DataFromGameData makeRecord();
  void buildRoad(float width) const;
  void advanceAlongRoad();
  void restartDistance(RestartType type) const;
  void addToDistanceTraveled(float delta) const;

  Handle<GameData> _gameData;
  /// Its scene object is the road's transform.
  Handle<RoadMeshGen> _roadMeshGen;
  Handle<Camera> _mainCamera;
  Handle<SceneObject> _cameraTransform;
  /// Where the main object stands at the start, and from then on in relation to the camera.
  Handle<SceneObject> _mainObjPlacement;
  float _rangeSee = 0;
  Handle<UiRect> _uiParent;
  Handle<Canvas> _canvas;
  StateToggleEnum<CommonGameMode> _isEndless;
  AUTHORED_FIELDS(_gameData, _roadMeshGen, _mainCamera, _cameraTransform, _mainObjPlacement,
                  quantity<quantities::Sight>(_rangeSee), _uiParent, _canvas, _isEndless);

  DisposableTracker _tracker;
  RxRef<float> _distanceTraveledRx{0};
  Ref<float> _cameraSpeed;
  std::unique_ptr<IGameControlData::Init> _init;
  std::optional<RoadFollower> _follower;
};

}  // namespace brisk
