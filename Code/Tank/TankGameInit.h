/*
 * Owns the parts of one run and opens them to the frame, the screens and the console. The parts
 * share their data through `_run`, which each of them is handed, and those that work together are
 * also given one another. The boss fight and the row spawner reach back through callbacks for what
 * they need of the run as a whole.
 */
#pragma once

#include "Code/Lib/Functional/Measures/AverageNumber.h"
#include "Code/Tank/Blocks/BlockField.h"
#include "Code/Tank/Blocks/RowSpawner.h"
#include "Code/Tank/Bosses/BossFight.h"
#include "Code/Tank/Guns/Projectiles.h"
#include "Code/Tank/Player/Contacts.h"
#include "Code/Tank/Player/Friends.h"
#include "Code/Tank/Player/Garage.h"
#include "Code/Tank/Player/Hearts.h"
#include "Code/Tank/Player/Saws.h"
#include "Code/Tank/Run/Endings.h"
#include "Code/Tank/Run/RunContext.h"
#include "Code/Tank/Run/SetbackView.h"
#include "Code/Tank/TankGame.h"
#include "Code/Tank/Upgrades/Upgrades.h"

namespace brisk::tank {

/// One run of the tank game. It answers the frame and calls its parts in order; the rules are theirs.
class TankGame::Init final : public IGameControlData::Init {
 public:
  Init(const TankGame& game, CommonGameInitData cgid);

  bool shouldMove() const override;
  bool rotateCamera() const override { return true; }
  void reachedEnd() override;
  Handle<SceneObject> mainObjTr() const override;
  Ref<float> horizontalOffset() const override { return _run.steering.horizontalOffset(); }
  Option<Handle<SceneObject>> cameraPosOverride() const override;
  const RoadPoints& roadPoints() const override { return _run.road; }
  float horizontalOffsetForCamera() const override { return 0; }
  // Only stores the state; `onStateEntered` follows through the subscription made in the
  // constructor.
  void setState(ICommonGameState state) override { _run.state.set(state); }
  ICommonGameState currentState() const override { return _run.state.value(); }
  void update(Handle<SceneObject> cameraTr, Handle<SceneObject> roadTr, float distanceTraveled,
              float rangeSee) override;

  /// A fresh estimate of the tank's damage a second.
  float dps() const;

  // For a designer who inspects a live run.
  Handle<Tank> editorTank() const { return _run.tank.value(); }
  float editorDps() const { return dps(); }
  /// Over the last few frames. It is measured only in a developer's run.
  float fps() const { return _fps.average(); }

  RunContext& run() { return _run; }
  const Garage& garage() const { return _garage; }
  const Hearts& hearts() const { return _hearts; }
  Upgrades& upgrades() { return _upgrades; }
  Endings& endings() { return _endings; }
  BlockField& blocks() { return _blocks; }
  Projectiles& projectiles() { return _projectiles; }
  const BossFight& boss() const { return _boss; }
  const Ref<Option<Handle<SceneObject>>>& cameraTransformOverride() const { return _cameraTransformOverride; }

 private:
  // The frame rate is averaged over this many values, one from each `update` that gets past the
  // console check.
  static constexpr int framesInAverage = 20;

  void onStateEntered(const ICommonGameState& state);
  void logStats() const;
  void play();

  // Members are built in this order and destroyed in reverse. `_run` comes first because the
  // others are handed it, and a part must stand below those it is given, as `_endings` does below
  // `_hearts` and `_setback`.
  RunContext _run;
  Garage _garage{_run};
  Hearts _hearts{_run};
  Upgrades _upgrades{_run, _hearts};
  SetbackView _setback;
  Endings _endings{_run, _hearts, _setback};
  BlockField _blocks{_run};
  Contacts _contacts{_run, _blocks, _upgrades, _endings};
  Projectiles _projectiles{_run, _blocks};
  Saws _saws{_run, _blocks};
  Friends _friends{_run, _blocks, _projectiles};
  // The callback holds `this`, so a run must stay at the address where it was built.
  BossFight _boss{_run, _blocks, [this] { _endings.bossBeaten(); }};
  // Damage a second is asked for when it is needed, not stored, since it changes with upgrades,
  // saws and friends.
  RowSpawner _rows{_run, _blocks, _upgrades, _boss, [this] { return dps(); }};

  // Set to the current time of play in each state but `Playing` and `Paused`.
  FireSchedule _fire;
  // While it holds a value, `cameraPosOverride` returns that in every state.
  Ref<Option<Handle<SceneObject>>> _cameraTransformOverride;
  // Clock time of the last periodic log, not time of play.
  float _lastTimeLogged = 0;
  AverageNumber _fps{framesInAverage};
};

}  // namespace brisk::tank
