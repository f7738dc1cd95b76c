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

bool isPlaying(const Playtest& game) { return game.isIn("Playing"); }
/// A screen between fights, such as a choice of upgrades, waits for a touch that never comes.
bool hasEnded(const Playtest& game) { return game.isIn("Dead") || game.isIn("Finished"); }

/// As a player who taps only what leads into the level: the start button, and past the wheel without a spin.
void startUntouched(Playtest& game) {
  if (isPlaying(game)) return;
  game.tapWhenReady("Start");
  game.wait();
  if (game.isIn("SpinWheel")) game.tapWhenReady("Continue");
  game.until("Playing");
}

}  // namespace

void playLevelTrial(Playtest& game, int level, Trier trier) {
  if (level > 1) {
    ILevelSelection::NoSelection().setLevelIndex(level - 1);
    game.restart();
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
  startUntouched(game);
  const int start = game.frames();
  while (!hasEnded(game) && game.frames() - start < longestRun) game.wait();
  fmt::print(R"({{"level":{},"by":"nobody","won":{},"seconds":{:.2f}}})"
             "\n",
             level, game.levelsWon() > wonBefore, static_cast<float>(game.frames() - start) / second);
}

}  // namespace brisk
