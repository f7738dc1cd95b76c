/*
 * Keeps a table of the games' bots, which Bot objects fill as they are constructed, and repeats
 * rounds until enough are won.
 */
#include "Apps/Shared/Bots/Bot.h"

#include <fmt/core.h>

#include <map>

#include "Apps/Shared/Playtest/Playtest.h"

namespace brisk {
namespace {

constexpr int mostRoundsPerLevel = 30;

// Created on first use, since bots in other files register before main, in no fixed order between
// files.
auto& botsByGame() {
  static std::map<std::string_view, void (*)(Playtest&)> bots;
  return bots;
}

}  // namespace

// The map keeps only a view of the name, so pass a literal. A second bot for the same game is
// ignored.
Bot::Bot(std::string_view game, void (*playRound)(Playtest&)) { botsByGame().emplace(game, playRound); }

void Bot::closeDailyRewards(Playtest& game) {
  constexpr int framesUntilTheyOpen = 3;
  if (game.state() == "MainMenu") game.wait(framesUntilTheyOpen);
  if (game.state() == "DailyRewards") game.tapWhenReady("Close");
}

void Bot::playRound(Playtest& game) {
  const std::string& name = game.options().game.game;
  const auto bot = botsByGame().find(name);
  if (bot == botsByGame().end()) throw StepFailure(fmt::format("There is no bot for '{}'", name));
  closeDailyRewards(game);
  bot->second(game);
}

void Bot::win(Playtest& game, int levels) {
  const int wonBefore = game.levelsWon();
  for (int roundsLost = 0; game.levelsWon() - wonBefore < levels;) {
    const int won = game.levelsWon();
    playRound(game);
    // Counts losses in a row: any win sets it back to 0.
    roundsLost = game.levelsWon() == won ? roundsLost + 1 : 0;
    if (roundsLost == mostRoundsPerLevel) {
      throw StepFailure(fmt::format("The bot lost {} rounds in a row, after {} won", roundsLost, won));
    }
  }
}

}  // namespace brisk
