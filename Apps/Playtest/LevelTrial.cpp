#include "Apps/Playtest/LevelTrial.h"

#include <fmt/core.h>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/ILevelSelection.h"

namespace brisk {
namespace {

constexpr int second = Playtest::framesPerSecond;
/// Longer than any level lasts; a run still going then counts as lost.
constexpr int longestRun = 10 * 60 * second;
/// Longer than the menu takes to fade in and show its start button.
constexpr int longestToShowStart = 3 * second;

bool isPlaying(const Playtest& game) { return game.isIn("Playing"); }
/// A screen between fights, such as a choice of upgrades, waits for a touch that never comes.
bool hasEnded(const Playtest& game) { return game.isIn("Dead") || game.isIn("Finished"); }

/// As a player who taps only what leads into the level: the start button, and past the wheel without a spin. Answers
/// false when the level does not start so, such as when a lesson hides the button until a unit is bought.
bool startUntouched(Playtest& game) {
  if (isPlaying(game)) return true;
  for (int waited = 0; !game.canTap("Start") && waited < longestToShowStart; ++waited) game.wait();
  if (!game.canTap("Start")) return false;
  game.tap("Start");
  game.wait();
  if (game.isIn("SpinWheel")) game.tapWhenReady("Continue");
  game.until("Playing");
  return true;
}

}  // namespace

void playLevelTrial(Playtest& game, int level, Trier trier) {
  // A player comes to a level with what the levels before it paid and left, such as an army on the merge grid. Starting
  // again gives the level the seed's first random numbers, as a player's next start on that save would.
  if (level > 1) {
    Bot::win(game, level - 1);
    game.restart();
  }
  if (const int standsAt = ILevelSelection::NoSelection().levelIndex() + 1; standsAt != level) {
    throw StepFailure(fmt::format("After {} levels won the game stands at level {}", level - 1, standsAt));
  }
  const int wonBefore = game.levelsWon();
  if (trier == Trier::Bot) {
    Bot::playRound(game);
    fmt::print(R"({{"level":{},"by":"bot","won":{}}})"
               "\n",
               level, game.levelsWon() > wonBefore);
    return;
  }
  Bot::closeDailyRewards(game);
  if (!startUntouched(game)) {
    fmt::print(R"({{"level":{},"by":"nobody","won":false,"started":false}})"
               "\n",
               level);
    return;
  }
  const int start = game.frames();
  while (!hasEnded(game) && game.frames() - start < longestRun) game.wait();
  fmt::print(R"({{"level":{},"by":"nobody","won":{},"seconds":{:.2f}}})"
             "\n",
             level, game.levelsWon() > wonBefore, static_cast<float>(game.frames() - start) / second);
}

}  // namespace brisk
