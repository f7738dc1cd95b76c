#pragma once

#include "Code/Frame/CommonGameInitData.h"
#include "Code/Frame/ICommonGameState.h"
#include "Code/Frame/RoadPoints.h"
#include "Code/Frame/RoadSteering.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Tank/Guns/Firepower.h"
#include "Code/Tank/Run/Feedback.h"
#include "Code/Tank/TankSettings.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {

/// What the parts of a run share. The road is straight: x runs across it, and z is the distance along it.
struct RunContext {
  RunContext(const TankSettings& settings, CommonGameInitData initData);

  const DataFromGameData& dfg() const { return cgid.dfg; }
  /// Ends with the scene, before any part of the run does.
  const ITracker& mainTracker() const { return dfg().tracker; }
  int level() const { return cgid.level; }
  float traveled() const { return dfg().traveledRx.value(); }
  float rangeSee() const { return dfg().rangeSee; }
  float roadWidth() const { return dfg().roadWidth; }
  float cameraSpeed() const { return dfg().cameraSpeed.value(); }

  bool isPlaying() const { return state.value().is<ICommonGameState::Playing>(); }
  bool isFirstMatch() const { return level() == 0 && subLevel.value() == 0; }
  /// The width within which the tank steers and shots bounce. It takes in the verges where the boss is fought.
  float maxTankWidthDist() const;
  Vector3 tankPosition() const;
  Firepower firepower() const { return {damageLevel.value(), fireRateLevel.value()}; }

  /// A tracker that lives and dies with `object`, at the latest when the sub-level ends.
  DisposableTracker ownedBySubLevel(Handle<SceneObject> object) const;

  const TankSettings& backing;
  const CommonGameInitData cgid;
  const RoadPoints road;
  const RxRef<ICommonGameState> state;
  const RxRef<int> subLevel{0};
  /// Disposed at each change of `subLevel`, and filled again.
  const DisposableTracker sublevelTracker;
  const Physics2DInstance physics2D;
  Feedback feedback;

  const RxRef<Handle<Tank>> tank;
  RoadSteering steering;
  UpgradeLevels levels;
  /// Seconds of play; it stands still in every other state.
  float time = 0;
  const RxRef<float> gainedSoftCurrencyDuringTheGame{0};

  const PrefValInt damageLevel{"damageLevel", 0};
  const PrefValInt fireRateLevel{"fireRateLevel", 0};
  const PrefValBool invincibility{"invincibility", false};
};

}  // namespace brisk::tank
