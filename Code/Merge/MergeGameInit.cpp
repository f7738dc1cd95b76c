/*
 * Sets up one level of the merge game and drives its battle. The constructor instantiates the
 * screen and grids, joins merger, drag and battle around the shared `_level`, and places the enemy
 * army. After that `update` steps the battle while the state is `Playing`, and `stepBattle` sets
 * `Finished` once there is an outcome, which ends the stepping.
 */
#include "Code/Merge/MergeGameInit.h"

#include "Code/Economy/Currencies.h"
#include "Code/Frame/GameMusic.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Merge/Battle/BattleResults.h"
#include "Code/Merge/Battle/EnemyArmy.h"
#include "Code/Merge/ConsoleEntries.h"
#include "Code/Merge/UI/MergeUIInit.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/UI/UiRect.h"

namespace brisk::merge {
namespace {

using State = ICommonGameState;

// Counted from the battle's `timeWasAlive`; an automated game skips this wait.
constexpr float victoryDanceSeconds = 2;
constexpr float simulationStep = 0.01666667F;
// Limits the simulated seconds in one call of `update`, so that a battle without an outcome cannot
// hang the frame. The level then stays in `Playing`, and the next call goes on from the clock's
// time.
constexpr float longestSimulation = 9999;

void reportBattleStarts(const Level& level) {
  level.state.changes().subscribe(level.levelTracker, [index = level.index()](const State& from, const State& to) {
    // Entering `Playing` from any other state logs nothing, so the event marks a start from the
    // menu or the wheel.
    if (!from.is<State::MainMenu, State::SpinWheel>() || !to.is<State::Playing>()) return;
    FirebaseInit::logAnalytics("start_game", {{"level", index},
                                              {"sc", Currencies::instance().softCurrency.value()},
                                              {"sLang", std::string(enumName(languageOfLocale(Device::locale())))},
                                              {"lang", std::string(enumName(Translations::language().value()))}});
  });
}

}  // namespace

// Members are built in the order the header declares them, which matters here: both grids need
// `_screen`, `_grids` and `_damageNumbers`, the drag needs the merger, and the battle needs both
// grids.
MergeGameData::Init::Init(const MergeGameData& game, const CommonGameInitData& cgid)
    : _level{game, cgid},
      _damageNumbers(game.damageNumberTemplate(), cgid.dfg.roadTr),
      _screen(instantiate(game.uiTemplate(), cgid.dfg.uiParent->sceneObject())),
      _grids(instantiate(game.gridsTemplate(), cgid.dfg.roadTr)),
      _mainGrid(_grids->grid(), _level, _screen->healthBarTemplate(), _damageNumbers),
      _enemyGrid(_grids->enemyGrid(), _level, _screen->healthBarTemplate(), _damageNumbers),
      _merger(_level, _grids,
              [this](Handle<MergeMainUnit> before, Handle<MergeMainUnit> after, const ITracker& tracker) {
                // `_ui` is still null when this callback is made, as the constructor's body
                // creates it last. Reading it through `this` at the time of the call is what
                // works, so no merge may unlock a unit before then.
                return _ui->newUnitUnlocked(before, after, tracker);
              }),
      _drag(_level, _grids->grid(), _merger),
      _battle(_mainGrid.spawnedUnits(), _enemyGrid.spawnedUnits()) {
  cgid.dfg.tracker.track(_level.levelTracker);
  playGameMusic(_level.state, cgid.dfg, _level.levelTracker);
  unlockSelectedBackground();
  reportBattleStarts(_level);
  _mainGrid.followPlayerUnits();
  _drag.listen();
  _enemyGrid.showEnemies(
      chooseEnemyArmy(cgid.level, _level.valueNeeded, game.meleeUnitTemplates(), game.rangedUnitTemplates()));
  registerConsoleEntries(_level, _mainGrid.spawnedUnits(), _enemyGrid.spawnedUnits());
  _ui = std::make_unique<MergeUI::Init>(_screen, _level, _grids->grid());
}

// Defined here, where `MergeUIInit.h` is included, because the `unique_ptr` needs the complete
// `MergeUI::Init` to delete it.
MergeGameData::Init::~Init() = default;

void MergeGameData::Init::update(Handle<SceneObject> /*cameraTr*/, Handle<SceneObject> /*roadTr*/,
                                 float /*distanceTraveled*/, float /*rangeSee*/) {
  if (!isPlaying()) return;
  const float now = Clock::time();
  if (!_level.game.isAutomated()) return stepBattle(now, Clock::deltaTime());
  // An automated battle is played out within one frame in fixed steps. The state is asked again
  // before each step, since `stepBattle` may have just finished the level.
  for (float time = now; isPlaying() && time - now < longestSimulation; time += simulationStep) {
    stepBattle(time, simulationStep);
  }
}

void MergeGameData::Init::stepBattle(float timeNow, float deltaTime) {
  const auto outcome = _battle.step(timeNow, deltaTime);
  _ui->showHealth(_battle.alliesHealthShare(), _battle.enemiesHealthShare());
  // With `timeWasAlive` at 30, the level finishes on the first step later than 32.
  const bool hasDanced = timeNow - _battle.timeWasAlive() > victoryDanceSeconds || _level.game.isAutomated();
  if (!outcome || !hasDanced) return;
  const bool won = *outcome == Battle::Outcome::Won;
  setState(State::Finished(currentState().runMode(), createLevelFinishedRewardData(_level, won)));
  _level.play(won ? _level.game.onLevelFinished() : _level.game.onLevelFailed());
}

}  // namespace brisk::merge
