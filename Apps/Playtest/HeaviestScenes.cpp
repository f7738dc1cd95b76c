/*
 * Takes a game to a demanding moment by writing to its live state, then plays on with the bots'
 * helpers until the run ends. playHeaviestScene picks the routine by the game's name and
 * afterwards leaves the end screen with leaveByReload. Each routine begins with openMenuAt, which
 * restarts the game, so references into the running mode are taken only after it.
 */
#include "Apps/Playtest/HeaviestScenes.h"

#include <algorithm>
#include <array>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Bots/MergeBot.h"
#include "Apps/Shared/Bots/TankBot.h"
#include "Apps/Shared/Bots/TopDownBot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/GameController.h"
#include "Code/Runner/GenericGameInit.h"
#include "Code/Tank/TankGameInit.h"
#include "Code/TopDown/TopDownGameInit.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {
namespace {

constexpr int second = Playtest::framesPerSecond;
/// How long the two games on a road are kept going.
constexpr int secondsOnTheRoad = 20;

// Looks the mode up anew on each call. The cast to a reference throws std::bad_cast when another
// game's mode is running.
template <class Mode>
typename Mode::Init& live() {
  return dynamic_cast<typename Mode::Init&>(*GameController::instance()->mode());
}

// Compares only the beginning, so a longer state that starts with Playing counts too.
bool isPlaying(const Playtest& game) { return game.state().starts_with("Playing"); }

/// `level` counts from 0.
void openMenuAt(Playtest& game, int level) {
  // Set before the restart, so that the menu comes up at this level.
  ILevelSelection::NoSelection().setLevelIndex(level);
  game.restart();
  Bot::closeDailyRewards(game);
  game.wait(second / 2);
}

void visitShop(Playtest& game) {
  game.tapWhenReady("Shop");
  game.wait(second);
  game.tapWhenReady("Close");
}

void leaveByReload(Playtest& game) {
  game.wait(second);
  // Reads the state only after the second's wait. Whatever does not begin with Dead is left by
  // Continue.
  game.tapWhenReady(game.state().starts_with("Dead") ? "ToMenu" : "Continue");
  game.wait(second);
}

void runAtEndlessSpeed(Playtest& game) {
  constexpr float headStart = 1500;
  openMenuAt(game, 1);
  visitShop(game);
  game.tapWhenReady("Endless");
  game.until("Playing");
  live<runner::GenericGame>().run().dfg().addToDistanceTraveled(headStart);
  // Full health in each frame keeps the unit alive for up to 20 seconds of play. After that
  // nothing refills it, and the run goes on to its end by itself.
  for (int frame = 0; frame < secondsOnTheRoad * second && isPlaying(game); ++frame) {
    runner::PlayerUnit& unit = live<runner::GenericGame>().unit();
    unit.setHealth(unit.maxHealth());
    game.wait();
  }
  game.until("Finished");
}

void fightWithFullGrids(Playtest& game) {
  constexpr int levelOfFullArmies = 9999;
  constexpr int battlesPastTheTutorial = 9;
  // Stored before openMenuAt restarts the game, so the restarted game finds it.
  PreferenceStore::instance().setInt("merge_times_clicked_battle", battlesPastTheTutorial);
  openMenuAt(game, levelOfFullArmies);
  const merge::Level& level = merge::liveLevel().level();
  const std::array chains{level.game.meleeUnitTemplates(), level.game.rangedUnitTemplates()};
  for (int i = 0; i < merge::cellCount; ++i) {
    const merge::Cell cell = merge::cellAt(i);
    const auto& chain = chains.at(cell.y == 0 ? 0 : 1).items();
    // The row with y 0 takes melee units and the others ranged ones, the strongest at x 0. With a
    // chain of 10, x 0 takes item 9 and x 4 takes item 5. A chain shorter than the grid is wide
    // makes the subtraction wrap round, and at() throws.
    const auto unit = chain.at(chain.size() - 1 - static_cast<std::size_t>(cell.x));
    level.markSeen(unit);
    level.grid.place(cell, Template(unit));
  }
  game.wait(second);
  game.tapWhenReady("Start");
  game.until("Finished");
}

void driveFullyArmed(Playtest& game) {
  using namespace tank;
  // Replaces the run's levels as a whole, so assigning it again restores what was lost and piles
  // nothing up.
  constexpr UpgradeLevels everything{.frontShooterCount = FrontShootersUpgradeType::Three,
                                     .sideShooterCount = SideShootersUpgradeType::ThreeEachSide,
                                     .backSideShooterCount = BackSideShootersUpgradeType::Three,
                                     .droneShootCount = DroneShootersUpgradeType::FourDronesThreeShots,
                                     .shieldCount = ShieldUpgradeType::Three,
                                     .drillCount = DrillUpgradeType::Three,
                                     .ricoshetCount = RicoshetUpgradeType::Thrice,
                                     .gunType = GunTypeUpgradeType::Flamethrower,
                                     .sawsCount = SawsUpgradeType::Ten,
                                     .friendCount = FriendUpgradeType::Three};
  openMenuAt(game, 1);
  visitShop(game);
  startLevel(game, "Endless");
  // Each turn drives for one second, so the loop lasts 20 seconds at most. drive returns early
  // once the state is no longer Playing.
  for (int i = 0; i < secondsOnTheRoad && isPlaying(game); ++i) {
    // Again and again, since blocks and gates take some of it away.
    live<TankGame>().run().levels = everything;
    live<TankGame>().hearts().refill();
    drive(game, second);
  }
  // A tank that was destroyed on the way has ended its run already; only one still driving has to
  // be finished here.
  if (isPlaying(game)) live<TankGame>().endings().finish();
}

void fightInTheLastRoom(Playtest& game) {
  using namespace topdown;
  openMenuAt(game, 1);
  visitShop(game);
  game.tapWhenReady("Start");
  game.until("Playing");
  game.wait();
  const TopDownGameData::Init& mode = live<TopDownGameData>();
  const int rooms = mode.run().worldData().levelPlacements().count();
  // Counts from 1 so that the last room is left to be fought: 5 rooms make 4 calls, and a single
  // room makes none.
  for (int room = 1; room < rooms; ++room) mode.subLevels().reachedEnd();
  // Plays first, then goes on for as long as playing stops at a choice of upgrades. Any other
  // state ends the scene.
  for (playRooms(game); game.state().starts_with("UpgradesWindow"); playRooms(game)) chooseUpgrade(game);
}

// The name has to equal the one in the game's options, or playHeaviestScene does not find the
// routine.
struct HeaviestScene {
  std::string_view game;
  void (*play)(Playtest&);
};

constexpr std::array<HeaviestScene, 4> scenes{{{"runner", runAtEndlessSpeed},
                                               {"merge", fightWithFullGrids},
                                               {"tank", driveFullyArmed},
                                               {"topdown", fightInTheLastRoom}}};

}  // namespace

void playHeaviestScene(Playtest& game) {
  const std::string& name = game.options().game.game;
  const auto* scene = std::find_if(scenes.begin(), scenes.end(), [&](const auto& each) { return each.game == name; });
  // Thrown before the game is touched.
  if (scene == scenes.end()) throw StepFailure("There is no heaviest scene for '" + name + "'");
  scene->play(game);
  leaveByReload(game);
}

}  // namespace brisk
