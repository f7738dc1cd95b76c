/*
 * Plays a round by making one small move at a time until none is left and then starting the
 * battle. makeMove tries the kinds of move in a fixed order, and each reads the grid and the
 * buttons afresh, so no plan is kept between moves. The state that counts is the game's own,
 * reached through liveLevel.
 */
#include "Apps/Shared/Bots/MergeBot.h"

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/GameController.h"
#include "Code/Merge/UI/MergeUIInit.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {
namespace {

constexpr int framesToSettle = 15;
constexpr int framesToDrag = 4;

// Returns a copy, so the loops below are not disturbed when a drag changes the grid.
Arrangement units() { return liveLevel().level().grid.shown().value(); }

void drag(Playtest& game, Cell from, Cell to) { game.drag(screenPositionOf(from), screenPositionOf(to), framesToDrag); }

// Each of these makes at most one move, and answers whether it did.

bool closeWindow(Playtest& game) {
  // A new unit's close-up moves the camera. Cells are found through the camera, so no drag may
  // begin until it is back.
  if (liveLevel().cameraPosOverride()) {
    game.tapWhenReady("NewUnit/Shown/Window/Content/Ok");
    game.until([] { return liveLevel().cameraPosOverride().isNone(); }, "the close-up to end");
    game.wait(Playtest::framesPerSecond);
    return true;
  }
  if (game.state() == "MainMenu") return false;
  game.tapWhenReady(game.state() == "OfflineEarnings" ? "Take" : "Close");
  game.wait(framesToSettle);
  return true;
}

bool mergePair(Playtest& game) {
  const Arrangement all = units();
  for (const auto& [from, unit] : all) {
    for (const auto& [onto, other] : all) {
      // Both loops run over the same units, so a unit also meets itself. The last unit of a chain
      // has no next one and cannot be merged.
      if (from == onto || unit != other || !unit.template_()->nextUnit()) continue;
      drag(game, from, onto);
      return true;
    }
  }
  return false;
}

bool buyUnit(Playtest& game) {
  const auto& melee = liveLevel().ui().meleeButton();
  const auto& ranged = liveLevel().ui().rangedButton();
  // An empty canBuyVal means that nothing stands in the way of buying.
  const bool offersMelee = game.canTap("BuyMelee") && melee.canBuyVal.value().isNone();
  const bool offersRanged = game.canTap("BuyRanged") && ranged.canBuyVal.value().isNone();
  if (!offersMelee && !offersRanged) return false;
  // Takes the cheaper one, and melee when the prices are equal: 20 against 20 buys melee, 30
  // against 20 ranged.
  const bool takesMelee = offersMelee && (!offersRanged || melee.priceVal.value() <= ranged.priceVal.value());
  game.tap(takesMelee ? "BuyMelee" : "BuyRanged");
  return true;
}

bool advanceMeleeUnit(Playtest& game) {
  const Arrangement all = units();
  for (const auto& [from, unit] : all) {
    if (from.y == 0 || unit.template_()->isRanged()) continue;
    // From the middle of the front row outwards: with 2 and 1 taken, the unit goes to 3. With all
    // five taken there is no move.
    for (const int column : {2, 1, 3, 0, 4}) {
      if (all.contains({column, 0})) continue;
      drag(game, from, {column, 0});
      return true;
    }
  }
  return false;
}

void prepareAndStart(Playtest& game) {
  constexpr int mostSteps = 1000;
  game.wait(framesToSettle);
  for (int step = 0; step < mostSteps; ++step) {
    // A move always comes before the start. With no move left and no button yet, it waits two
    // frames and looks again, up to 1000 times.
    if (!makeMove(game) && game.canTap("Start")) return game.tap("Start");
    game.wait(2);
  }
  throw StepFailure("The bot found no way to start a battle");
}

const Bot bot{"merge", playOneRound};

}  // namespace

const MergeGameData::Init& liveLevel() {
  return dynamic_cast<MergeGameData::Init&>(*GameController::instance()->mode());
}

Vector2 screenPositionOf(Cell cell) {
  constexpr Vector3 chest{0, 0.3F, 0};
  return Camera::main()->worldToScreen(liveLevel().mainGrid().backing()->cell(cell)->owner().position() + chest).xy();
}

bool makeMove(Playtest& game) {
  // Stops at the first that made a move. Windows come first, and pairs are merged before more
  // coins are spent.
  return closeWindow(game) || mergePair(game) || buyUnit(game) || advanceMeleeUnit(game);
}

void playOneRound(Playtest& game) {
  prepareAndStart(game);
  game.until("Finished");
  game.tapWhenReady("Continue");
  game.wait();
}

}  // namespace brisk::merge
