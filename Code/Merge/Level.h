#pragma once

#include "Code/Frame/CommonGameInitData.h"
#include "Code/Frame/ICommonGameState.h"
#include "Code/Merge/Grid/GridState.h"
#include "Code/Merge/MergeGameData.h"
#include "Code/Merge/Prices.h"

namespace brisk::merge {

/// What every collaborator of a level may know. None of it is replaced while the scene lasts.
struct Level {
  const DataFromGameData& dfg() const { return cgid.dfg; }
  /// Counted from 0.
  int index() const { return cgid.level; }

  bool hasSeen(Handle<MergeMainUnit> unit) const { return seenUnits.value().contains(unit->id()); }
  void markSeen(Handle<MergeMainUnit> unit) const;

  /// These two do nothing under the auto tester.
  void play(const IEffectActions& feedback) const;
  void play(Handle<ParticleSystem> particles, Vector3 position) const;

  /// Runs `action` unless the level ends first.
  void after(float seconds, rx::Action action) const;

  const MergeGameData& game;
  const CommonGameInitData cgid;
  /// What the enemy's army may cost.
  const float valueNeeded = game.armyValue(cgid.level);
  const GridState grid{game.bothChains()};
  const Prices prices{};
  /// The battles fought to their end over all runs: how far the tutorial has come. Named after the clicks on Start
  /// that it counted once.
  const PrefValInt timesClickedBattle{"merge_times_clicked_battle", 0};
  /// The ids of the units that the player has ever had.
  // Kept as is: players' saves are matched on this key, its dashes beside the other keys' underscores included.
  const PrefValStringArray seenUnits{"merge-seen-units"};
  const IRxRef<ICommonGameState> state = RxRef<ICommonGameState>(ICommonGameState::MainMenu{});
  /// The close-up of a first merge, while it is shown.
  const RxRef<Option<Handle<SceneObject>>> cameraPosOverrideRx{};
  const DisposableTracker levelTracker{};
};

}  // namespace brisk::merge
