/*
 * Plays the top-down game from its first run and checks what a win pays, which screens follow it,
 * and whether a beginner can manage it. Every test builds its own Playtest, and the exact coins
 * and the daily gifts are checked with a fixed seed. The last test compares the state hashes of
 * two equal games.
 */
#include <gmock/gmock.h>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Bots/TopDownBot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Economy/Currencies.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk::topdown {
namespace {

TEST(TopDownPlay, AWinPaysAndLeadsToTheMenuFromWhichTheNextRunStarts) {
  Playtest game({.game = {.game = "topdown", .seed = 2}});
  EXPECT_EQ(game.state(), "Playing-Level");
  // Read before the win, so that the pay of 69 is checked as a difference.
  const float coins = Currencies::instance().softCurrency.value();
  Bot::win(game, 1);
  game.wait(Playtest::framesPerSecond);
  EXPECT_THAT(game.state(), testing::AnyOf("MainMenu", "DailyRewards"));
  EXPECT_EQ(PreferenceStore::instance().getInt("levelIdx", 0), 1);
  EXPECT_EQ(Currencies::instance().softCurrency.value(), coins + 69);

  // This win begins on the menu or the daily gifts, so the bot has to find its way from there into
  // a run.
  Bot::win(game, 1);
  game.finish();
  EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST(TopDownPlay, TheDailyGiftsCountTheDaysFromTheFirstWinOn) {
  Playtest game({.game = {.game = "topdown", .seed = 2}});
  Bot::win(game, 1);
  game.wait(Playtest::framesPerSecond);
  ASSERT_EQ(game.state(), "DailyRewards");
  game.tapWhenReady("Claim");
  // A day passes after the claim, and the stored streak is 1 before the second gift is claimed.
  game.restart(24 * 3600);
  game.wait(Playtest::framesPerSecond);
  EXPECT_EQ(game.state(), "DailyRewards");
  EXPECT_EQ(PreferenceStore::instance().getInt("lastDayStreak"), 1);
}

// The menu and the shop lie behind the first win.
TEST(TopDownPlay, ABeginnerWinsTheFirstRunWithOneReviveAtMost) {
  Playtest game({.game = {"topdown"}});
  playRun(game, Skill::Beginner);
  // A win in the first run skips this part, and a second death fails the count below.
  if (game.state() == "Dead-Level") {
    game.tapWhenReady("Revive");
    game.tapWhenReady("FinishAd");
    game.until("Playing");
    playRun(game, Skill::Beginner);
  }
  EXPECT_EQ(game.levelsWon(), 1) << game.state();
}

TEST(TopDownPlay, OneSeedGivesOneRun) {
  const auto hashOfTheFirstRooms = [] {
    Playtest game({.game = {"topdown"}});
    playRooms(game);
    // The upgrade lies between two stretches of rooms, so the choice and what follows it enter the
    // hash too.
    chooseUpgrade(game);
    playRooms(game);
    return game.report().stateHash;
  };
  EXPECT_EQ(hashOfTheFirstRooms(), hashOfTheFirstRooms());
}

}  // namespace
}  // namespace brisk::topdown
