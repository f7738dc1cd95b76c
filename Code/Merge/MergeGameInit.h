#pragma once

#include "Code/Frame/DamageNumbers.h"
#include "Code/Frame/RoadPoints.h"
#include "Code/Merge/Battle/Battle.h"
#include "Code/Merge/Grid/MergeGameGridInit.h"
#include "Code/Merge/Grid/UnitDrag.h"
#include "Code/Merge/Level.h"
#include "Code/Merge/UI/MergeUI.h"

namespace brisk::merge {

/// The merge game in one scene. It answers the frame and joins its collaborators; they hold the rules.
///
/// The frame wants a road and something that travels on it. Here that is the battlefield itself, at a speed of 0.
class MergeGameData::Init final : public IGameControlData::Init {
 public:
  Init(const MergeGameData& game, const CommonGameInitData& cgid);
  ~Init() override;

  bool shouldMove() const override { return true; }
  bool rotateCamera() const override { return false; }
  void reachedEnd() override {}
  Handle<SceneObject> mainObjTr() const override { return _level.dfg().roadTr; }
  Ref<float> horizontalOffset() const override { return _horizontalOffset; }
  Option<Handle<SceneObject>> cameraPosOverride() const override { return _level.cameraPosOverrideRx.value(); }
  const RoadPoints& roadPoints() const override { return _roadPoints; }
  float horizontalOffsetForCamera() const override { return 0; }
  void setState(ICommonGameState state) override { _level.state.set(state); }
  ICommonGameState currentState() const override { return _level.state.value(); }
  void update(Handle<SceneObject> cameraTr, Handle<SceneObject> roadTr, float distanceTraveled,
              float rangeSee) override;

  const Level& level() const { return _level; }
  const MergeGameGrid::Init& mainGrid() const { return _mainGrid; }
  const MergeGameGrid::Init& enemyGrid() const { return _enemyGrid; }
  const MergeUI::Init& ui() const { return *_ui; }

 private:
  bool isPlaying() const { return currentState().is<ICommonGameState::Playing>(); }
  void stepBattle(float timeNow, float deltaTime);

  Level _level;
  RoadPoints _roadPoints{{{0, -20}, {0, 0}, {0, 20}, {0, 30}}};
  Ref<float> _horizontalOffset;
  DamageNumbers _damageNumbers;
  Handle<MergeUI> _screen;
  Handle<MergeGameGrids> _grids;
  MergeGameGrid::Init _mainGrid;
  MergeGameGrid::Init _enemyGrid;
  Merger _merger;
  UnitDrag _drag;
  Battle _battle;
  /// Made last, since its tutorial looks at the grid.
  std::unique_ptr<MergeUI::Init> _ui;
};

}  // namespace brisk::merge
