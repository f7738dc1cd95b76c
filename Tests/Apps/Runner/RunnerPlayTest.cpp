/*
 * Plays levels of the runner through a Playtest and checks who wins, how long a level lasts, what
 * it pays and which analytics events reach the save folder. Each test builds its own game from
 * withSeed, so its run can be repeated. jumpToLevel takes that game to a chosen level, and a bot,
 * drive or no input at all then plays it. The outcome is read from the state's name, the
 * Currencies singleton, the buttons on screen or the events file.
 */
#include <gmock/gmock.h>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Bots/RunnerBot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/ILevelSelection.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Engine/Assets/Content.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Tests/Support/AnalyticsFile.h"

namespace brisk::runner {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PlaytestOptions withSeed(std::uint64_t seed) {
  PlaytestOptions options;
  options.game.game = "runner";
  options.game.seed = seed;
  return options;
}

/// Starts the level with this number, counted from 1.
void jumpToLevel(Playtest& game, int number) {
  // The index counts from 0, so level 10 is index 9. It is set before the restart, so that the
  // game comes up again on that level.
  ILevelSelection::NoSelection().setLevelIndex(number - 1);
  game.restart();
  Bot::closeDailyRewards(game);
  startLevel(game);
}

// Sends no input and waits for a state that does not begin with "Playing", so every end but
// "Finished-Level" counts as a loss.
bool winsWithoutSteering(Playtest& game) {
  game.until([&] { return !game.state().starts_with("Playing"); }, "the end of the run");
  return game.state() == "Finished-Level";
}

TEST(RunnerPlayTest, TheBotWinsFiveLevelsTheSameWayTwice) {
  const auto play = [] {
    Playtest game(withSeed(7));
    Bot::win(game, 5);
    return game.finish();
  };
  const PlaytestReport first = play();
  EXPECT_EQ(first.levelsWon, 5);
  EXPECT_EQ(first.errors, 0);
  // Plays the five levels a second time in a new game; equal hashes mean that the same seed led to
  // the same run.
  EXPECT_EQ(play().stateHash, first.stateHash);
}

TEST(RunnerPlayTest, TheFirstLevelTakesAboutFortySecondsAndIsHardToLose) {
  Playtest game(withSeed(1));
  for (int round = 0; round < 8; ++round) {
    const int before = game.frames();
    EXPECT_TRUE(winsWithoutSteering(game));
    // The run may last from 35 to 45 seconds of game time, counted in frames and so independent of
    // the machine's speed.
    EXPECT_NEAR(game.frames() - before, 40 * Playtest::framesPerSecond, 5 * Playtest::framesPerSecond);
    game.tapWhenReady("Continue");
    // Goes back to level 1 after each win, so that all eight rounds measure the same level.
    jumpToLevel(game, 1);
  }
}

TEST(RunnerPlayTest, TheTenthLevelNeedsSteeringAndTheMouseOrTheKeysAloneWillDo) {
  Playtest game(withSeed(1));
  jumpToLevel(game, 10);
  EXPECT_FALSE(winsWithoutSteering(game));
  for (const Controls controls : {Controls::Swipe, Controls::Keys}) {
    // Each kind of control starts the level afresh, the first one after the loss above.
    jumpToLevel(game, 10);
    drive(game, controls);
    EXPECT_EQ(game.state(), "Finished-Level");
  }
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(RunnerPlayTest, ThreeGoodLevelsPayForTheSecondUnit) {
  Playtest game(withSeed(1));
  const auto canAfford = [&] {
    // Lets 30 frames pass before the balance is read, so that a reward booked shortly after the
    // win still counts.
    game.wait(30);
    const int price = Content::load<GenericMainUnit>("Runner/Units/Dune")->priceSoftCurrency();
    return Currencies::instance().softCurrency.value() >= static_cast<float>(price);
  };
  Bot::win(game, 2);
  EXPECT_FALSE(canAfford());
  // This is the third win in the same game, on top of the two above.
  Bot::win(game, 1);
  EXPECT_TRUE(canAfford());
}

TEST(RunnerPlayTest, FromTheSecondLevelOnAnAdAddsToTheRewards) {
  Playtest game(withSeed(1));
  drive(game, Controls::Swipe);
  game.wait(120);
  EXPECT_FALSE(game.canTap("Watch"));
  jumpToLevel(game, 2);
  drive(game, Controls::Swipe);
  game.tapWhenReady("Watch");
  game.tapWhenReady("FinishAd");
  game.until([&] { return game.shows("Start level 3"); }, "the next level");
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(RunnerPlayTest, AnalyticsHearOfEveryStateEveryUnitBuiltAndTheEquipmentAtEachStart) {
  const TemporaryFolder folder;
  PlaytestOptions options = withSeed(1);
  options.game.saveFolder = folder.path();
  Playtest game(options);
  game.tapWhenReady("Pause");
  const Currencies& stored = Currencies::instance();
  // Each set while paused brings a ChooseUnit event of its own: first the paint alone, then the
  // paint with the accessory.
  stored.equippedPaints.set({{"comet", "lime"}});
  stored.equippedAccessories.set({{"comet", {{EditorBoxType::HeadTop, "crown"}}}});
  game.tapWhenReady("Resume");
  game.wait(3 * Playtest::framesPerSecond);  // Events wait until the service is ready.
  game.finish();

  const auto events = [&](const std::string& name) { return analyticsEventsWith(folder.path(), name); };
  EXPECT_THAT(events("state_change"), ElementsAre(HasSubstr(R"({"state":"MainMenu"})"), HasSubstr("Playing-Level"),
                                                  HasSubstr("Paused-Level"), HasSubstr("Playing-Level")));
  EXPECT_THAT(events("ChooseUnit"), ElementsAre(HasSubstr(R"({"unit":"comet","paint":"","acc":"","trail":""})"),
                                                HasSubstr(R"("paint":"lime","acc":"",)"),
                                                HasSubstr(R"("paint":"lime","acc":"HeadTop:crown",)")));
  // One event comes from the first start, with nothing equipped, and one from the resume, with
  // what was put on during the pause.
  EXPECT_THAT(events("generic_game_stats"),
              ElementsAre(HasSubstr(R"({"unit":"comet","level":0,"bg":"","soft":500.0,"acc":"-","pnt":"-","trl":"-"})"),
                          HasSubstr(R"("acc":"HeadTop:crown","pnt":"lime","trl":"-"})")));
}

}  // namespace
}  // namespace brisk::runner
