/*
 * Runs the fight from two entries. The subscription made in the constructor moves the arena's
 * clock, the shots and the orbs, while `update` frames the room, begins the first one, looks for
 * level-ups and death, and steers the hero. Both ask `_run.playing()`, so any other state pauses
 * the fight. The members refer to one another and are built in the order in which the header
 * declares them, which must therefore stay.
 */
#include "Code/TopDown/TopDownGameInit.h"

#include "Code/Frame/GameMusic.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/UI/Widgets/Joystick.h"
#include "Code/TopDown/LevelUpView.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/Lobby.h"
#include "Code/TopDown/RoomFraming.h"
#include "Code/TopDown/TopDownGameUI.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/UI/UiRect.h"

namespace brisk::topdown {

using State = ICommonGameState;

TopDownGameData::Init::Init(const TopDownGameData& game, const CommonGameInitData& cgid)
    : _run{game, cgid},
      // The hero is placed 20 ahead of the road's start, so its z is the distance travelled.
      _road({{0, -20}, {0, 0}, {0, 20}, {0, 30}}),
      _arena{.p2d = Physics2DInstance(_arenaTracker),
             .damageNumbers = DamageNumbers(game.damageNumberTemplate(), cgid.dfg.roadTr),
             .xpOrbs = XpOrbs(game.xpOrbTemplate(), cgid.dfg.roadTr),
             .projectiles = Projectiles(cgid.dfg.roadTr)},
      _unit(_run, _arena),
      _steering(_run),
      _subLevels(_run, _arena, _steering),
      _ui(instantiate(game.uiTemplate(), cgid.dfg.uiParent->sceneObject())) {
  const DataFromGameData& dfg = _run.dfg();
  dfg.tracker.track(_run.levelTracker);
  dfg.tracker.track(_arenaTracker);
  playGameMusic(_run.state, dfg, _run.levelTracker);
  ASync::instance().onUpdate().subscribe(_run.levelTracker, [this](float deltaTime) {
    if (_run.playing()) fight(deltaTime);
    // Not tied to play: once no enemy is left, orbs fly to the hero even while a window is open.
    if (_arena.allAliveEnemiesInLevel.value().empty()) collectOrbs();
  });
  // Must come before the lobby, since it can start a new player's first run, and then no lobby is
  // put up.
  _ui->init(*this);
  if (game.lobby() && !_run.playing()) instantiate(*game.lobby(), dfg.roadTr)->init(_run.state);
  if (game.levelUpView()) instantiate(*game.levelUpView(), dfg.roadTr)->init(_run, _arena);
}

void TopDownGameData::Init::fight(float deltaTime) {
  // Called only in play, so whatever is timed by this clock pauses with the run.
  _arena.clock.advance(deltaTime);
  _arena.projectiles.update(_arena, deltaTime);
}

void TopDownGameData::Init::collectOrbs() {
  const float xp = _arena.xpOrbs.flyTo(mainObjTr()->position());
  // Without this the effect would be invoked in every frame without enemies.
  if (xp <= 0) return;
  _experience.add(xp);
  _run.game.onXpCollected().invoke();
}

void TopDownGameData::Init::update(Handle<SceneObject> cameraTr, Handle<SceneObject> /*roadTr*/,
                                   float /*distanceTraveled*/, float /*rangeSee*/) {
  // Comes before the test for play, so the room stays framed in the other states too.
  if (_arena.level) keepRoomInView(cameraTr, *_arena.level);
  const auto playing = _run.playing();
  if (!playing) return mainUnit().animate("moving", false);
  // The first room waits for the first frame in play, so no enemies spawn behind the lobby.
  if (!_subLevels.hasBegun()) {
    _subLevels.begin();
    mainUnit().update(Vector2::up());
  }
  // A level to claim goes before death. If both fall in one frame, the window opens first, and
  // health is looked at again in the next frame of play.
  if (_experience.xpLevelsLeftToClaim() > 0) {
    enterUpgradeWindow(playing->mode);
  } else if (mainUnit().healthLeft() <= 0) {
    _run.game.onLevelFailed().invoke();
    return setState(State::Dead{playing->mode});
  }
  _steering.update(mainUnit(), _ui->joystick()->inputVector());
}

void TopDownGameData::Init::enterUpgradeWindow(CommonGameMode mode) {
  const UpgradeCandidate player{.upgradesApplied = _arena.upgradesApplied,
                                .healthLeft = mainUnit().healthLeft(),
                                .maxHealth = mainUnit().maxHealth(),
                                // Only the window calls it, which ends with the scene.
                                .heal = [this](float amount) { mainUnit().damage(-amount); }};
  setState(State::UpgradesWindow{mode, upgradeOffers(_run.game.upgradesDatas(), player)});
  // If the level stayed unclaimed, the next frame of play would open the window for it again.
  _experience.claimLevel();
}

void TopDownGameData::Init::restartSameSubLevel(CommonGameMode mode) {
  _subLevels.respawn();
  mainUnit().restoreHealth();
  // Set last, because a frame of play that still found the health at 0 would lead straight back to
  // `Dead`.
  setState(State::Playing{mode});
}

}  // namespace brisk::topdown
