#pragma once

#include "Code/Frame/CommonGameInitData.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/TopDown/Levels/TopDownGameWorld.h"
#include "Code/TopDown/TopDownGameData.h"

namespace brisk::topdown {

/// What every collaborator of a run may know. None of it is replaced while the scene lasts.
struct Run {
  const DataFromGameData& dfg() const { return cgid.dfg; }
  const TopDownGameWorld& worldData() const { return *game.worlds()[cgid.level]; }
  Option<ICommonGameState::Playing> playing() const { return state.value().as<ICommonGameState::Playing>(); }

  const TopDownGameData& game;
  const CommonGameInitData cgid;
  const IRxRef<ICommonGameState> state = RxRef<ICommonGameState>(ICommonGameState::MainMenu{});
  /// Owns the music, the hero and the sub-level.
  const DisposableTracker levelTracker{};
};

}  // namespace brisk::topdown
