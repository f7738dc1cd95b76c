#include <gmock/gmock.h>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Economy/Currencies.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk::topdown {
namespace {

TEST(TopDownPlay, AWinPaysAndLeadsToTheMenuFromWhichTheNextRunStarts) {
  Playtest game({.game = {"topdown"}});
  EXPECT_EQ(game.state(), "Playing-Level");
  Bot::win(game, 1);
  game.wait(Playtest::framesPerSecond);
  EXPECT_THAT(game.state(), testing::AnyOf("MainMenu", "DailyRewards"));
  EXPECT_EQ(PreferenceStore::instance().getInt("levelIdx", 0), 1);
  EXPECT_EQ(Currencies::instance().softCurrency.value(), 69);

  Bot::win(game, 1);
  game.finish();
  EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST(TopDownPlay, OneSeedGivesOneRun) {
  const auto hashOfAWin = [] {
    Playtest game({.game = {"topdown"}});
    Bot::win(game, 1);
    return game.report().stateHash;
  };
  EXPECT_EQ(hashOfAWin(), hashOfAWin());
}

}  // namespace
}  // namespace brisk::topdown
