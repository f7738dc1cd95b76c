#include <fmt/core.h>

#include <set>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Monkey.h"
#include "Tests/Abuse/Abuses.h"
#include "Tests/Abuse/Visitor.h"

namespace brisk::abuse {
namespace {

constexpr int eventsBetweenChecks = 300;
constexpr int eventsBetweenRestarts = 5000;
constexpr int secondsAway = 15 * 3600;

/// A screen without a way on holds the monkey too, so it is still there when the next check comes.
void checkWayOn(Playtest& game, bool intoRun) {
  reachMenu(game);
  if (intoRun) startRun(game);
}

void comeBackLater(Playtest& game) {
  game.killAndRestart(secondsAway);
  // Some first levels are beyond a monkey, and the menus lie behind them.
  if (game.levelsWon() > 0) return;
  reachMenu(game);
  Bot::playRound(game);
}

std::string letLoose(Playtest& game, int events) {
  std::set<std::string> states;
  playMonkey(game, events, [&](int done) {
    states.insert(game.state());
    try {
      if (done % eventsBetweenRestarts == 0) comeBackLater(game);
      if (done % eventsBetweenChecks == 0 || done == events) checkWayOn(game, done / eventsBetweenChecks % 2 == 0);
      requireNoErrors(game);
    } catch (const StepFailure& failure) {
      throw StepFailure(fmt::format("After {} events: {}", done, failure.what()));
    }
  });
  const PlaytestReport report = game.finish();
  requireNoErrors(game);
  return fmt::format("{} events, {} frames, {} states seen, {} levels won", events, report.frames, states.size(),
                     report.levelsWon);
}

}  // namespace

std::string monkeyFromEmptySave(const PlaytestOptions& options, int events) {
  Playtest game(options);
  return letLoose(game, events);
}

std::string monkeyFromRichSave(const PlaytestOptions& options, int events) {
  Playtest game(options);
  makeRich(game, static_cast<int>(2 + *options.game.seed * 13 % 50));
  return letLoose(game, events);
}

}  // namespace brisk::abuse
