/*
 * Turns the command line into a Player, a function that drives one Playtest, then runs it and
 * prints the report. Options are taken out of the arguments step by step, and takePlayer, which
 * comes last, rejects what is left. A mistake on the command line therefore ends the program
 * before a game is created. A failure during play is caught in playsThrough, so the report is
 * still printed.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <memory>

#include "Apps/Playtest/HeaviestScenes.h"
#include "Apps/Playtest/LevelTrial.h"
#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/GameCatalogue.h"
#include "Apps/Shared/Playtest/Monkey.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Apps/Shared/Playtest/Script.h"

namespace brisk {
namespace {

constexpr std::string_view program = "brisk-playtest";
constexpr std::string_view usage = R"(Usage: brisk-playtest GAME [options] script FILE        (- is standard input)
       brisk-playtest GAME [options] bot --levels N
       brisk-playtest GAME [options] monkey --events N
       brisk-playtest GAME [options] heaviest           (its heaviest scene, for measuring)
       brisk-playtest GAME [options] trial --level N [--bot]

Plays GAME ({games}, or the id of a scene) without a window, as fast as it
goes. The last line is a JSON report. The exit code is 1 when a step failed or an error was logged.
A trial plays level N once where a player stands at it, after the bot has won the levels before it,
untouched or by the bot, and prints a JSON line with whether it was won and, untouched, for how
many seconds (Tools/difficulty runs many).

  --save-dir DIR   keep the progress and game.log here (default: a fresh temporary folder)
  --content DIR    read the content from here
  --size WxH       the screen in pixels (default: 540x960)
  --notch PIXELS   leave this much at the top out of the safe area
  --services MODE  how the online services' stand-ins behave: Answer (default), Threaded, Fail or Stall
  --seed N         the seed of the game and of the monkey (default: 1)
  --locale NAME    the device's language, such as de_DE (default: en_US)
  --now DATE       the date at the start (default: 2027-01-01T09:00:00Z)
  --dev            a developer's run
  --draw           draw every frame, not only for a shot

Script lines: wait FRAMES, until STATE, tap NAME, press X Y, move X Y, release, key NAME down|up,
shot FILE.png, dump, expect TEXT, win LEVELS, restart SECONDS. X and Y are fractions from the top left.
)";

using Player = std::function<void(Playtest&)>;

// Empty when the option was not given, which is how takePlayer tells the kinds apart. The upper
// bound makes the result fit an int. A count of 0 is accepted: the bot then plays no round.
std::optional<int> takeCount(CommandLine& arguments, std::string_view option) {
  return arguments.takeNumber(option, 0, std::numeric_limits<int>::max());
}

// Opens the file right away rather than when the game runs, so that an unreadable path fails
// before the game starts.
Player scriptPlayer(const std::string& path) {
  if (path == "-") return [](Playtest& game) { playScript(game, std::cin, "stdin", std::cout); };
  // A std::function has to be copyable and a stream is not, so the copies share one stream. It is
  // read only once: a second call would go on where the first stopped.
  const auto file = std::make_shared<std::ifstream>(path);
  if (!*file) throw std::runtime_error("Cannot read " + path);
  return [file, path](Playtest& game) { playScript(game, *file, path, std::cout); };
}

Player takePlayer(CommandLine& arguments, std::optional<int> levels, std::optional<int> events) {
  // Taken before the kind, so that takeWord and requireEmpty below do not come across them.
  const auto level = arguments.takeNumber("--level", 1, std::numeric_limits<int>::max());
  const Trier trier = arguments.takeFlag("--bot") ? Trier::Bot : Trier::Nobody;
  const std::string kind = arguments.takeWord("script, bot, monkey, heaviest or trial");
  // Handled apart from the others because a script has one more word, its file, which must be
  // taken before requireEmpty.
  if (kind == "script" && !levels && !events) {
    const std::string path = arguments.takeWord("FILE");
    arguments.requireEmpty();
    return scriptPlayer(path);
  }
  arguments.requireEmpty();
  // The count is copied into the function, which outlives this call and its parameters.
  if (kind == "bot" && levels && !events) return [count = *levels](Playtest& game) { Bot::win(game, count); };
  if (kind == "monkey" && events && !levels) return [count = *events](Playtest& game) { playMonkey(game, count); };
  if (kind == "heaviest" && !levels && !events) return playHeaviestScene;
  if (kind == "trial" && level && !levels && !events) {
    return [level = static_cast<int>(*level), trier](Playtest& game) { playLevelTrial(game, level, trier); };
  }
  // Reached by an unknown kind, and by a known one whose options do not fit, such as bot without
  // --levels or monkey with both counts.
  throw UsageError("expected script FILE, bot --levels N, monkey --events N, heaviest or trial --level N");
}

// Answers false instead of letting the exception through, because playtest still has to finish the
// game and print its report. The message goes to standard error, which keeps the report the last
// line of standard output.
bool playsThrough(const Player& player, Playtest& game) {
  try {
    player(game);
    return true;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", program, failure.what());
    return false;
  }
}

int playtest(CommandLine& arguments) {
  const auto levels = takeCount(arguments, "--levels");
  const auto events = takeCount(arguments, "--events");
  const PlaytestOptions options = PlaytestOptions::takeFrom(arguments);
  // Has to follow the other takes, since it insists that nothing is left over.
  const Player player = takePlayer(arguments, levels, events);

  Playtest game(options);
  const bool playedThrough = playsThrough(player, game);
  const PlaytestReport report = game.finish();
  fmt::print("{}\n", report.toJson());
  // Both have to hold: a script that reached its end while the game logged 2 errors still gives 1.
  return playedThrough && report.errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) {
  using namespace brisk;
  return runProgram(program, withGameNames(usage), CommandLine({argv + 1, argv + argc}), playtest);
}
