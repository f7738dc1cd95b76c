#pragma once

#include "Code/Frame/RoadPoints.h"
#include "Code/TopDown/PlayerUnit.h"
#include "Code/TopDown/Run.h"
#include "Code/TopDown/Steering.h"
#include "Code/TopDown/SubLevels.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Upgrades/Experience.h"

namespace brisk::topdown {

/// The top-down game in one scene. It answers the frame and calls its collaborators in order; they hold the rules.
class TopDownGameData::Init final : public IGameControlData::Init {
 public:
  Init(const TopDownGameData& game, const CommonGameInitData& cgid);

  /// Always, so that the hero and the camera ease to their places. The game's camera speed must be 0.
  bool shouldMove() const override { return true; }
  bool rotateCamera() const override { return false; }
  void reachedEnd() override { _subLevels.reachedEnd(); }
  Handle<SceneObject> mainObjTr() const override { return mainUnit().sceneObject(); }
  Ref<float> horizontalOffset() const override { return _steering.horizontalOffset(); }
  Option<Handle<SceneObject>> cameraPosOverride() const override { return None; }
  const RoadPoints& roadPoints() const override { return _road; }
  float horizontalOffsetForCamera() const override { return 0; }
  void setState(ICommonGameState state) override { _run.state.set(state); }
  ICommonGameState currentState() const override { return _run.state.value(); }
  void update(Handle<SceneObject> cameraTr, Handle<SceneObject> roadTr, float distanceTraveled,
              float rangeSee) override;

  /// The revive. Experience and upgrades stay.
  void restartSameSubLevel(CommonGameMode mode);

  const Run& run() const { return _run; }
  const Arena& arena() const { return _arena; }
  const PlayerUnit& unit() const { return _unit; }
  TopDownGameMainUnit::Init& mainUnit() const { return _unit.mainUnit(); }
  const Steering& steering() const { return _steering; }
  const SubLevels& subLevels() const { return _subLevels; }
  const Experience& experience() const { return _experience; }

 private:
  void fight(float deltaTime);
  void collectOrbs();
  void enterUpgradeWindow(CommonGameMode mode);

  Run _run;
  RoadPoints _road;
  /// Ends after the run's tracker, whose entries take their colliders out of the arena.
  DisposableTracker _arenaTracker;
  Arena _arena;
  Experience _experience;
  PlayerUnit _unit;
  Steering _steering;
  SubLevels _subLevels;
  Handle<TopDownGameUI> _ui;
};

}  // namespace brisk::topdown
