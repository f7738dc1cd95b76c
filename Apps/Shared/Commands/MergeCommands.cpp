/*
 * Holds two commands for balancing the merge game. One generates new numbers for both unit chains
 * and patches them into the text of Merge/Units.yaml, value by value. The other lets the bot fight
 * level after level and prints how many battles each took, beside the worth of both sides. Both
 * work on the content that `ContentCommand::run` has opened.
 */
#include <fmt/core.h>

#include "Apps/Shared/Bots/MergeBot.h"
#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/GameData.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {
namespace {

/// Where the entry called `name` begins and ends in `yaml`. Entries are indented by two spaces.
std::pair<std::size_t, std::size_t> spanOfEntry(const std::string& name, const std::string& yaml) {
  // The line break and the two spaces anchor the match, so looking for `Cat` does not find
  // `BigCat` or a deeper key.
  const std::size_t start = yaml.find("\n  " + name + ":");
  if (start == std::string::npos) throw std::runtime_error("Merge/Units.yaml has no entry " + name);
  std::size_t end = start;
  do {
    // Goes on past deeper lines, comments and blank lines. After `Cat:`, a line `    _health: 5`
    // has a third space and still belongs to it, while `  Dog:` ends it. For the last entry, `end`
    // is `npos`.
    end = yaml.find("\n  ", end + 1);
  } while (end != std::string::npos && yaml.find_first_of(" #\n", end + 3) == end + 3);
  return {start, end};
}

/// Replaces one value, so that the file's order, layout and comments stay.
void writeNumber(const std::string& name, const std::string& key, auto number, std::string& yaml) {
  const auto [start, end] = spanOfEntry(name, yaml);
  const std::size_t found = yaml.find(key + ": ", start);
  // A key that is missing gives `npos`, which is never below `end`, so this catches it in the last
  // entry too.
  if (found >= end) throw std::runtime_error(fmt::format("{} in Merge/Units.yaml needs a {} to overwrite", name, key));
  const std::size_t value = yaml.find_first_not_of(' ', found + key.size() + 1);
  // The value ends at a comma, brace, space or line break, which fits both `{_health: 12, _damage:
  // 3}` and one key per line. Replacing can shift the text behind it, so the span is looked up
  // anew for each number.
  yaml.replace(value, yaml.find_first_of(",} \n", value) - value, fmt::format("{}", number));
}

// The name of the unit's scene object must equal its entry's name in the file.
void writeNumbers(const MergeMainUnit& unit, std::string& yaml) {
  const std::string& name = unit.owner().name();
  writeNumber(name, "_levelRequired", unit.levelRequired(), yaml);
  writeNumber(name, "_health", unit.initialHealth(), yaml);
  writeNumber(name, "_damage", unit.damage(), yaml);
  writeNumber(name, "_attackInterval", unit.attackInterval(), yaml);
  writeNumber(name, "_priceHardCurrency", unit.priceHardCurrency(), yaml);
}

/// Each unit is about twice the one before it, so settings within their bounds can still lead a chain out of them.
void requireWithinBounds(const MergeMainUnit& unit) {
  constexpr double most = quantities::Count::most;
  // Written as what must hold, so a NaN, which makes each comparison false, is refused as well.
  if (unit.realDps() > 0 && unit.damage() <= most && unit.initialHealth() <= most) return;
  throw std::runtime_error(
      fmt::format("the settings in Merge/GameData.yaml give {} the health {}, the damage {} and {} "
                  "damage a second; nothing is written",
                  unit.id(), unit.initialHealth(), unit.damage(), unit.realDps()));
}

int generateProgression(CommandLine& arguments) {
  arguments.requireEmpty();
  const auto& game = dynamic_cast<const MergeGameData&>(Content::load<GameData>("Merge/GameData")->gameControlData());
  game.generateProgression();
  // All units are checked before the file is read, and the edits stay in memory until the single
  // write at the end. An exception on the way leaves the file unchanged.
  for (const auto unit : game.bothChains()) requireWithinBounds(*unit);

  const std::string path = Content::folder() + "/Merge/Units.yaml";
  std::string yaml = ContentCommand::readInput(path);
  for (const auto unit : game.bothChains()) {
    writeNumbers(*unit, yaml);
    fmt::print("{:<12} health {:>6}  damage a second {:>8.1f}\n", unit->id(), unit->initialHealth(), unit->realDps());
  }
  ContentCommand::writeOutput(path, yaml);
  return 0;
}

float valueOf(const MergeGameGrid::Init& grid) {
  float sum = 0;
  for (const Fighter& fighter : grid.spawnedUnits()) sum += fighter->backing()->value();
  return sum;
}

int autoTest(CommandLine& arguments) {
  constexpr int mostBattlesPerLevel = 30;
  const auto levels = arguments.takeNumber("--levels", 1, 10000).value_or(20);
  const auto seed = static_cast<uint64_t>(arguments.takeNumber("--seed", 0, INT64_MAX).value_or(1));
  arguments.requireEmpty();
  // `ContentCommand::run` has switched playing off, so it is switched on before the game is
  // created.
  Runtime::setPlaying(true);
  Playtest game({.game = {.game = "Merge/AutoTest", .contentFolder = Content::folder(), .seed = seed}});

  fmt::print("level  battles  enemy's value  winners' value\n");
  for (int level = 0; level < levels; ++level) {
    // Read before the fighting, since the live level has moved on once this one is won.
    const float enemies = valueOf(liveLevel().enemyGrid());
    int battles = 0;
    // The index stays the same after a lost battle, so the level is fought again. Two defeats and
    // a win count as 3 battles; a win in the 30th still passes, and a 31st is never begun.
    for (; liveLevel().level().index() == level; ++battles) {
      if (battles == mostBattlesPerLevel) throw std::runtime_error(fmt::format("Level {} is too hard", level + 1));
      playOneRound(game);
    }
    fmt::print("{:>5}  {:>7}  {:>13.0f}  {:>14.0f}\n", level + 1, battles, enemies, valueOf(liveLevel().mainGrid()));
  }
  game.finish();
  return game.errors().empty() ? 0 : 1;
}

const ContentCommand progressionCommand{"merge-progression", "",
                                        "write new numbers for both chains into Merge/Units.yaml", generateProgression};
const ContentCommand autoTestCommand{"merge-autotest", "[--levels N] [--seed N]",
                                     "list how many battles each level takes the bot, under the auto tester", autoTest};

}  // namespace
}  // namespace brisk::merge
