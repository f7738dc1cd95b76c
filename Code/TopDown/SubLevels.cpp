/*
 * Drives the run's rooms from one reactive index. The constructor's subscription rebuilds the room
 * whenever that index changes, and the public methods merely set it. A room's gate calls back into
 * `reachedEnd`, which moves the index on or, after the last placement, pays the win and sets the
 * finished state.
 */
#include "Code/TopDown/SubLevels.h"

#include "Code/CommonUI/Finish/FinishedLevelExit.h"
#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Run.h"
#include "Code/TopDown/Steering.h"
#include "Code/TopDown/Units/Arena.h"

namespace brisk::topdown {
namespace {

// Both the reward paid and the amount shown on the finish screen read this, so the two agree.
constexpr int softCurrencyForAWin = 69;

}  // namespace

SubLevels::SubLevels(const Run& run, Arena& arena, const Steering& steering)
    : _run(run), _arena(arena), _steering(steering) {
  _subLevelRx.subscribeWithSubTracker(run.levelTracker,
                                      [this](int index, const ITracker& tracker) { spawnSubLevel(index, tracker); });
}

void SubLevels::spawnSubLevel(int index, const ITracker& subLevelTracker) {
  // Shots still in flight end first, so none carries over into the next room.
  _arena.projectiles.endAll();
  // Freed before the new room is built. The assignment below would build the new one first, and
  // both would exist at once.
  _room.reset();
  const TopDownGameWorld& world = _run.worldData();
  const auto placement = world.levelPlacements().get(index);
  // An index without a placement, such as -1, leaves the run without a room.
  if (!placement) return;

  const auto chosen = Exts::randomWeighted(placement->levels(), [](const auto& level) { return level.weight(); });
  const Room::Plan plan{.layout = chosen.levelDefinition(),
                        .background = world.backgroundTemplate(),
                        .parent = _run.dfg().roadTr,
                        .mainHealthThreshold = world.mainHealthThreshold(index),
                        .onGateReached = [this] { reachedEnd(); }};
  _room = std::make_unique<Room>(plan, _arena, subLevelTracker);
  // The player must have entered the arena by now, since the pointer is dereferenced unchecked.
  _steering.place(*_arena.player, plan.layout->spawnPosition());
}

void SubLevels::reachedEnd() const {
  const auto playing = _run.playing();
  if (!playing) return;
  // With 3 placements, index 1 leads to 2. From 2 the next would be 3, which is not below the
  // count, so the run finishes.
  const int next = _subLevelRx.value() + 1;
  if (next < _run.worldData().levelPlacements().count()) {
    _subLevelRx.set(next);
  } else {
    finish(playing->mode);
  }
}

void SubLevels::respawn() const {
  const int index = _subLevelRx.value();
  // Passing through -1 takes the old room down. Setting the index back then draws a layout by
  // weight again.
  _subLevelRx.set(-1);
  _subLevelRx.set(index);
}

void SubLevels::finish(CommonGameMode mode) const {
  const FinishedLevelExit exit = FinishedLevelExit::pay(
      {IReward::SoftCurrencyReward{softCurrencyForAWin}},
      [levels = _run.game.levelSelection()] { levels->setLevelIndex(levels->levelIndex() + 1); });
  // This layout of the screens shows the variant without a bonus as a win.
  const LevelFinishedRewardData::SpinWheelLost result{
      {.gained = softCurrencyForAWin, .upgrade = None, .continueButton = exit.continueButton(), .gainedHC = 0}};
  _run.game.onLevelFinished().invoke();
  _run.state.set(ICommonGameState::Finished(mode, LevelFinishedRewardData{result}));
}

}  // namespace brisk::topdown
