/*
 * Turns a command line into one run of one abuse. The options are taken first, then the abuse's
 * name and its count, and whatever is left over is refused before anything starts. The figures are
 * printed together with the seed.
 */
#include <fmt/core.h>

#include <limits>
#include <map>

#include "Apps/Shared/CommandLine.h"
#include "Tests/Abuse/Abuses.h"

namespace brisk::abuse {
namespace {

constexpr std::string_view usage = R"(Usage: brisk-abuse GAME [options of brisk-playtest] ABUSE COUNT

  monkey EVENTS        random input from an empty save; every screen must have a way on
  rich-monkey EVENTS   the same, with a fortune and on a later level
  kills KILLS          SIGKILL while a bot plays and buys
  keys CASES|all       nonsense in place of what a played save holds
  services CASES|all   online services that fail or never answer
  reloads RELOADS      objects and memory over many scene reloads
)";

int takeCount(CommandLine& arguments) {
  constexpr int all = std::numeric_limits<int>::max();
  const std::string word = arguments.takeWord("COUNT");
  if (word == "all") return all;
  // The upper bound is the largest `int`, so the cast loses nothing; 0 is refused.
  if (const auto count = parseNumber(word, 1, all)) return static_cast<int>(*count);
  throw UsageError("COUNT must be a number above 0, or 'all'");
}

int run(CommandLine& arguments) {
  const std::map<std::string, std::string (*)(const PlaytestOptions&, int)> abuses{
      {"monkey", monkeyFromEmptySave}, {"rich-monkey", monkeyFromRichSave}, {"kills", killAtRandom},
      {"keys", spoilStoredKeys},       {"services", breakServices},         {"reloads", reloadScene}};

  PlaytestOptions options = PlaytestOptions::takeFrom(arguments);
  // Settled before the abuse runs, since `killAtRandom` reads the seed without checking for one.
  // It derives a seed for each kill: 7 gives 7000, 7001 and so on.
  options.game.seed = options.game.seed.value_or(PlaytestOptions::defaultSeed);
  const auto abuse = abuses.find(arguments.takeWord("ABUSE"));
  if (abuse == abuses.end()) throw UsageError("there is no such abuse");
  const int count = takeCount(arguments);
  arguments.requireEmpty();

  const std::string figures = abuse->second(options, count);
  fmt::print("{} {} --seed {}: {}\n", options.game.game, abuse->first, *options.game.seed, figures);
  return 0;
}

}  // namespace
}  // namespace brisk::abuse

int main(int argc, char** argv) {
  using namespace brisk;
  return runProgram("brisk-abuse", abuse::usage, CommandLine({argv + 1, argv + argc}), abuse::run);
}
