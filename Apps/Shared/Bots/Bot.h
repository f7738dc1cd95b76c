#pragma once

#include <string_view>

namespace brisk {

class Playtest;

/// A program that plays one of the games to win. Define it at namespace scope, in a file of its own in this folder:
///
///     const Bot bot{"runner", playOneRound};
class Bot {
 public:
  /// `playRound` makes one attempt at a level, from wherever the game is, and returns when that is won or lost.
  Bot(std::string_view game, void (*playRound)(Playtest&));

  /// Has the game's bot make one attempt at a level.
  static void playRound(Playtest& game);
  /// Has the game's bot play rounds until `levels` more are won. Throws `StepFailure` when there is no such bot, or
  /// when it keeps losing.
  static void win(Playtest& game, int levels);

  /// On a new day they open by themselves, a moment after the menu has. `win` does this before each round.
  static void closeDailyRewards(Playtest& game);
};

}  // namespace brisk
