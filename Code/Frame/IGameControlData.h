#pragma once

#include <memory>

#include "Code/Frame/ICommonGameState.h"
#include "Code/Frame/ILevelSelection.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk {

class IMainUnitData;
class RoadPoints;
class SceneObject;
class TrailItem;
struct DataFromGameData;

/// A game mode, as content configures it: `_gameControlData: {GenericGame: {...}}` in the `GameData`. Register it with
/// `REGISTER_KIND(IGameControlData, ...)`. It outlives every scene and keeps no state of a run.
class IGameControlData {
 public:
  class Init;

  virtual ~IGameControlData() = default;

  /// For most modes, `AnyKind<ILevelSelection>::make<ILevelSelection::NoSelection>()`.
  virtual AnyKind<ILevelSelection> levelSelection() const = 0;
  /// Called once for each load of the scene.
  virtual std::unique_ptr<Init> createInit(const DataFromGameData& dfg) const = 0;
  /// None for a mode that shows no generated road.
  virtual Option<Handle<Sprite>> roadTexture() const = 0;
  virtual ReadOnlyList<Handle<IMainUnitData>> allUnitTemplates() const = 0;
  virtual ReadOnlyList<Handle<TrailItem>> trailItems() const = 0;
};

/// The live mode, which the `GameController` drives in every frame. It is freed after `DataFromGameData::tracker` has
/// been disposed and the scene's objects are gone: capture `this` under that tracker, and touch no object in the
/// destructor.
class IGameControlData::Init {
 public:
  /// Keeps the main object just clear of the road's surface.
  static constexpr float defaultVerticalOffset = 0.001F;

  Init() = default;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;
  virtual ~Init() = default;

  /// Whether this frame advances along the road.
  virtual bool shouldMove() const = 0;
  /// Whether the view turns with the road while moving.
  virtual bool rotateCamera() const = 0;
  /// Comes in place of each step that would pass the end of the road.
  virtual void reachedEnd() = 0;
  virtual Handle<SceneObject> mainObjTr() const = 0;
  /// How far to the right of the road's centre the main object is to be.
  virtual Ref<float> horizontalOffset() const = 0;
  /// While present, the camera eases to this pose and does not follow the road.
  virtual Option<Handle<SceneObject>> cameraPosOverride() const = 0;
  virtual const RoadPoints& roadPoints() const = 0;
  virtual float horizontalOffsetForCamera() const = 0;
  /// The height above the road of what the camera and the main object follow.
  virtual float getVerticalOffset() const { return defaultVerticalOffset; }
  virtual void setState(ICommonGameState state) = 0;
  virtual ICommonGameState currentState() const = 0;
  /// Ends every frame, whether it moved or not.
  virtual void update(Handle<SceneObject> cameraTr, Handle<SceneObject> roadTr, float distanceTraveled,
                      float rangeSee) = 0;
};

}  // namespace brisk
