#pragma once

#include "Code/Frame/CommonGameInitData.h"
#include "Code/Frame/ICommonGameState.h"
#include "Code/Frame/RoadPoints.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Runner/GenericGame.h"

namespace brisk::runner {

/// What every collaborator of a run may know. None of it is replaced while the scene lasts.
struct Run {
  const DataFromGameData& dfg() const { return cgid.dfg; }
  /// Counted from 0.
  int level() const { return cgid.level; }
  float traveled() const { return cgid.dfg.traveledRx.value(); }

  /// The mode, while the state is `Playing`.
  Option<CommonGameMode> playingMode() const;
  /// Whether anything on the road may move or act: the state is `Playing` and the developer console is closed.
  bool isUnderWay() const;

  const GenericGame& game;
  const CommonGameInitData cgid;
  const RoadPoints road;
  const IRxRef<ICommonGameState> state = RxRef<ICommonGameState>(ICommonGameState::MainMenu{});
  /// Owns the music, and all that is spawned on the road.
  const DisposableTracker levelTracker{};
};

}  // namespace brisk::runner
