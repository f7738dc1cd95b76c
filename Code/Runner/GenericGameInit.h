#pragma once

#include "Code/Frame/RoadSteering.h"
#include "Code/Runner/Obstacles/ObstacleField.h"
#include "Code/Runner/Obstacles/SpawnPlanner.h"
#include "Code/Runner/Pace.h"
#include "Code/Runner/PlayerUnit.h"
#include "Code/Runner/Referee.h"
#include "Code/Runner/Run.h"
#include "Code/Runner/RunResults.h"

namespace brisk {
class RigidBody;
}

namespace brisk::runner {

/// The runner in one scene. It answers the frame and calls its collaborators in order; they hold the rules.
class GenericGame::Init final : public IGameControlData::Init {
 public:
  Init(const GenericGame& game, const CommonGameInitData& cgid);

  bool shouldMove() const override { return _run.isUnderWay(); }
  bool rotateCamera() const override { return !_pace.isPushed() && !_hasJustRestarted; }
  void reachedEnd() override { _referee.reachedEnd(); }
  Handle<SceneObject> mainObjTr() const override;
  Handle<RigidBody> mainObjRb() const;
  Ref<float> horizontalOffset() const override { return _steering.horizontalOffset(); }
  Option<Handle<SceneObject>> cameraPosOverride() const override;
  const RoadPoints& roadPoints() const override { return _run.road; }
  float horizontalOffsetForCamera() const override { return 0; }
  float getVerticalOffset() const override { return _pace.lift() + defaultVerticalOffset; }
  void setState(ICommonGameState state) override { _run.state.set(state); }
  ICommonGameState currentState() const override { return _run.state.value(); }
  void update(Handle<SceneObject> cameraTr, Handle<SceneObject> roadTr, float distanceTraveled,
              float rangeSee) override;

  /// The revive.
  void restartSameSubLevel(RestartType type, CommonGameMode mode);

  /// The health that takes as many hits in `level` as `max` does in the first.
  static float maxHealthFor(float max, int level) { return Referee::scaledForLevel(max, level); }
  /// For tools.
  Handle<GenericMainUnit> editorMainUnit() const { return _unit.mainUnit(); }

  const Run& run() const { return _run; }
  PlayerUnit& unit() { return _unit; }
  const PlayerUnit& unit() const { return _unit; }
  const Pace& pace() const { return _pace; }
  const RunResults& results() const { return _results; }
  const RoadSteering& steering() const { return _steering; }
  const ObstacleField& obstacles() const { return _obstacles; }
  /// The pose that a screen wants for the camera.
  const Ref<Option<Handle<SceneObject>>>& cameraTransformOverride() const { return _cameraTransformOverride; }

 private:
  void play(CommonGameMode mode, float rangeSee);
  void showMotion(float offsetBefore) const;

  Run _run;
  Pace _pace;
  RoadSteering _steering;
  PlayerUnit _unit;
  RunResults _results;
  Referee _referee;
  SpawnPlanner _planner;
  ObstacleField _obstacles;
  Ref<Option<Handle<SceneObject>>> _cameraTransformOverride;
  /// The step after a restart points backward, and the view must not turn after it.
  bool _hasJustRestarted = false;
};

}  // namespace brisk::runner
