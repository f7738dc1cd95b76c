/*
 * Checks how the programs read their arguments. takeFrom takes the options out of a CommandLine
 * wherever they stand, the words left over are then taken in order, and a mistake makes runProgram
 * return 2.
 */
#include <gtest/gtest.h>

#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Playtest/PlaytestOptions.h"

namespace brisk {
namespace {

TEST(CommandLineTest, OptionsMayStandAnywhere) {
  // Options stand before, between and after the words here, and the lone "-" is a word and not an
  // option.
  CommandLine arguments({"--seed", "7", "tank", "script", "--size", "720x1680", "-", "--now", "2027-03-02T09:00:00Z"});
  const PlaytestOptions options = PlaytestOptions::takeFrom(arguments);

  EXPECT_EQ(options.game.game, "tank");
  EXPECT_EQ(options.game.seed, 7U);
  EXPECT_EQ(options.game.size, Vector2Int(720, 1680));
  EXPECT_EQ(options.now, Calendar::ticksAt(2027, 3, 2, 9));
  EXPECT_EQ(arguments.takeWord("player"), "script");
  EXPECT_EQ(arguments.takeWord("FILE"), "-");
}

TEST(CommandLineTest, TheGameTakesALanguageAsThePlaytestDoes) {
  CommandLine game({"merge", "--locale", "de_DE"});
  EXPECT_EQ(GameOptions::takeFrom(game).locale, "de_DE");
  CommandLine playtest({"--locale", "ja_JP", "merge", "script", "-"});
  EXPECT_EQ(PlaytestOptions::takeFrom(playtest).game.locale, "ja_JP");
  CommandLine neither({"merge"});
  EXPECT_EQ(GameOptions::takeFrom(neither).locale, std::nullopt);
}

TEST(CommandLineTest, AMistakeGivesTheExitCodeTwo) {
  const std::vector<std::vector<std::string>> mistakes{
      {},
      {"tank", "merge"},
      {"tank", "--fast"},
      {"tank", "--seed"},
      {"tank", "--seed", "1x"},
      {"tank", "--save-dir", "--dev"},
      {"tank", "--size", "0x10"},
      {"tank", "--size", "540"},
      {"tank", "--now", "2027-02-30T09:00:00Z"},
  };
  const auto readOptions = [](CommandLine& arguments) {
    PlaytestOptions::takeFrom(arguments);
    // Leftovers are mistakes too: of "tank merge", takeFrom takes only the game, and "merge" is
    // refused here.
    arguments.requireEmpty();
    // Arguments that were accepted would end in 0, so a 2 can only come from a refusal.
    return 0;
  };
  for (const auto& mistake : mistakes) {
    EXPECT_EQ(runProgram("test", "", CommandLine(mistake), readOptions), 2) << testing::PrintToString(mistake);
  }
}

}  // namespace
}  // namespace brisk
