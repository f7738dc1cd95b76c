/*
 * Spoils values in copies of the shipped content and checks that each is refused with the right
 * place and reason. A test opens the project's content, lays an edited copy over a file with
 * Content::define, and then runs checkAll, loads a scene or loads the games through
 * mistakesOfTheGames. For numbers, the table in spoils supplies the edits and placeOf works out
 * where each refusal must point. The edits search for exact text, so a changed value in a shipped
 * file has to be changed here too.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <sstream>

#include "Code/Frame/GameData.h"
#include "Engine/Core/TextFile.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

class ProjectContentTest : public EngineTest {
 protected:
  /// Opens the project's content with `replacement` in place of the line of the file `id` that holds `line`.
  static void openWith(const std::string& id, const std::string& line, const std::string& replacement = {}) {
    // Comes first, because define lays the edited file over the content that is open.
    Content::open(Content::defaultFolder());
    std::string yaml = TextFile::read(Content::defaultFolder() + "/" + id + ".yaml").value();
    const auto at = yaml.find(line);
    // If the shipped file no longer holds the text, this fails instead of letting a test go on
    // with nothing spoiled.
    ASSERT_NE(at, std::string::npos) << id << " holds no " << line;
    // On the first line rfind finds no line break and gives npos, and adding 1 wraps that round to
    // 0, the start of the file.
    const auto start = yaml.rfind('\n', at) + 1;
    // Replaces the whole line, indentation included, but keeps its line break. An empty
    // replacement thus leaves a blank line, and the lines below keep their numbers.
    yaml.replace(start, yaml.find('\n', at) - start, replacement);
    Content::define(id, yaml);
  }

  /// What loading the games finds wrong, one mistake to an entry. Loading them reaches all that they play with, and is
  /// much quicker than a check of everything.
  static std::vector<std::string> mistakesOfTheGames() {
    std::vector<std::string> mistakes;
    for (const char* game : {"Runner/GameData", "Merge/GameData", "Tank/GameData", "TopDown/GameData"}) {
      try {
        Content::load<GameData>(game);
      } catch (const ContentError& error) {
        std::istringstream lines(error.what());
        // One ContentError can carry several mistakes, each on its own line.
        for (std::string line; std::getline(lines, line);) mistakes.push_back(line);
      }
    }
    return mistakes;
  }
};

TEST_F(ProjectContentTest, ATableKeyedByAKindMustNameEveryKind) {
  struct Case {
    std::string id, line, missing;
  };
  const Case cases[] = {
      {"Tank/GameData", "FrontShooters: tank.gate.front", "Missing key `FrontShooters`"},
      {"Common/Screens/Shop", "HeadTop: shop.place.headTop", "Missing key `HeadTop`"},
  };
  for (const Case& each : cases) {
    // Without a replacement the line is blanked, which takes the key out of its table.
    openWith(each.id, each.line);
    EXPECT_THAT(Content::checkAll(), Contains(EndsWith(each.missing))) << each.id;
  }
}

/// One value of a shipped file, spoiled: `find` becomes `replace`, whose "{}" takes the spoiled value.
struct Spoil {
  // `find` must stand in the shipped file, and its first occurrence is the one replaced.
  std::string id, find, replace;
  /// For a zero, a near-zero, a huge and a negative value; none where the kind allows that one, or a whole number
  /// has none such.
  std::vector<std::optional<std::string>> values;
  /// What the refusal names, where it is not the key before "{}".
  std::string field = {};
};

// One for each kind of number in each game, and for the shell's kinds.
const std::vector<Spoil>& spoils() {
  // The values stand in the order of `classes` in the test below, which picks them by index. The
  // list is built once and lives until the program ends, so the test may keep pointers to its
  // entries.
  static const std::vector<Spoil> all{
      {"Runner/GameData", "_cameraSpeed: 10", "_cameraSpeed: {}", {"0", "1e-30", "1e30", "-10"}},
      {"Runner/GameData", "_sidewaysSpeed: 15", "_sidewaysSpeed: {}", {"0", "1e-30", "1e30", "-15"}},
      {"Runner/GameData", "_mapLength: 400", "_mapLength: {}", {"0", {}, "1e30", "-400"}},
      {"Runner/GameData", "_roadSegments: 12", "_roadSegments: {}", {"0", "1", "2147483647", "-12"}},
      {"Runner/GameData", "_distanceGold: 15", "_distanceGold: {}", {"0", {}, "1e30", "-15"}},
      {"Runner/GameData", "_roadWidth: 5", "_roadWidth: {}", {"0", "0.1", "1e30", "-5"}},
      {"Runner/Obstacles", "_moveSpeed: 3,", "_moveSpeed: {},", {"0", "1e-30", "1e30", "-3"}},
      {"Runner/Roadside", "_scenerySpacing: 10", "_scenerySpacing: {}", {"0", "1e-30", "1e30", "-10"}},
      {"Runner/Units/Dune", "_priceSoftCurrency: 1200", "_priceSoftCurrency: {}", {{}, {}, "2147483647", "-1200"}},
      {"Runner/Meta/Lootboxes", "{_weight: 35,", "{_weight: {},", {{}, {}, "1e38", "-35"}},
      {"Runner/Meta/Lootboxes",
       "SoftCurrencyReward: 150,",
       "SoftCurrencyReward: {},",
       {{}, {}, "1e30", "-150"},
       "the amount"},
      {"Runner/Rules/Pickups", "{_count: 2,", "{_count: {},", {{}, {}, "2147483647", "-2"}},
      {"Runner/Rules/Easy", "_addJumpBoostTime: 1", "_addJumpBoostTime: {}", {{}, {}, "1e30", "-1"}},
      {"Runner/Rules/Pickups", "_addToCameraSpeed: 0.15", "_addToCameraSpeed: {}", {{}, {}, "1e30", "-1e30"}},
      {"Common/UI/Joystick", "_maxDistance: 44", "_maxDistance: {}", {"0", "1e-30", "1e30", "-44"}},
      {"Tank/UI", "0.6, Punch]", "0.6, {Punch: [{}, 1]}]", {{}, {}, "2147483647", "-3"}, "_vibrato"},
      {"Common/CommonUI", "_duration: 0.18", "_duration: {}", {{}, {}, "1e30", "-0.18"}},
      {"Merge/Units", "_damage: 8.370965", "_damage: {}", {"0", "1e-30", "1e30", "-8"}},
      {"Merge/Units", "_attackInterval: 1.4199684", "_attackInterval: {}", {"0", "1e-30", "1e30", "-1.4"}},
      {"Merge/Units", "_health: 26", "_health: {}", {{}, {}, "2147483647", "-26"}},
      {"Merge/GameData", "_rangedAttackInterval: 1.6", "_rangedAttackInterval: {}", {"0", "1e-30", "1e30", "-1.6"}},
      {"Tank/GameData", "_cameraSpeed: 7.5", "_cameraSpeed: {}", {"0", "1e-30", "1e30", "-7.5"}},
      {"Tank/GameData", "_blocksRowEveryXTraveled: 16", "_blocksRowEveryXTraveled: {}", {"0", "1e-30", "1e30", "-16"}},
      {"Tank/GameData", "_bossThreshold: 0.008", "_bossThreshold: {}", {"0", {}, "1e30", "-0.008"}},
      {"Tank/GameData",
       "_upgradesRowEveryXItems: 2",
       "_upgradesRowEveryXItems: 2\n    _subLevelsPerlevel: {}",
       {"0", {}, "2147483647", "-3"}},
      {"TopDown/Heroes/Bastion", "_attackInterval: 0.8", "_attackInterval: {}", {"0", "1e-30", "1e30", "-0.8"}},
      {"TopDown/Heroes/Bastion", "_projectilesCount: 2", "_projectilesCount: {}", {"0", {}, "10000", "-2"}},
      {"TopDown/World", "_healthBase: 166.66667", "_healthBase: {}", {"0", {}, "1e30", "-166"}},
      {"TopDown/World", "_healthPerSubLevel: 3.3333333", "_healthPerSubLevel: {}", {{}, {}, "1e30", "-3.3"}},
      {"TopDown/Heroes/Bastion", "_aoeRadius: 1.6", "_aoeRadius: {}", {{}, {}, "1e6", "-1.6"}},
      {"TopDown/Heroes/Bastion", "_moveSpeed: 4.4", "_moveSpeed: {}", {"0", "1e-30", "1e30", "-4.4"}},
      {"TopDown/Enemies", "_dashInterval: 2.2", "_dashInterval: {}", {"0", "1e-30", "1e30", "-2.2"}},
      {"TopDown/Enemies", "_projectileSpeed: 6", "_projectileSpeed: {}", {"0", "1e-30", "1e30", "-6"}},
  };
  return all;
}

/// "file:line:column: field: " of where `spoil` put its value into `yaml`, at `at`.
std::string placeOf(const Spoil& spoil, const std::string& yaml, std::size_t at) {
  const std::size_t lineStart = yaml.rfind('\n', at) + 1;
  const auto line = 1 + std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  // Cuts the key out of the replacement: "{_weight: {}," gives "{_weight" and then "_weight".
  // Where a replacement spans two lines, the break before the last key ends the search in the same
  // way. A value that does not directly follow its key, as in Punch, needs `field`.
  const std::string before = spoil.replace.substr(0, spoil.replace.find(": {}"));
  const std::string field = spoil.field.empty() ? before.substr(before.find_last_of(" \n{") + 1) : spoil.field;
  // Lines and columns both count from 1, and columns count bytes.
  return fmt::format("{}.yaml:{}:{}: {}: ", spoil.id, line, at - lineStart + 1, field);
}

TEST_F(ProjectContentTest, ANumberOutOfItsKindsBoundsIsRefusedAtItsOwnLineAndColumn) {
  const char* const classes[] = {"zero", "near zero", "huge", "negative"};
  for (std::size_t kind = 0; kind < std::size(classes); ++kind) {
    // Every value of this class at once, one spoiled copy of each file: each refusal must still name only its own.
    Content::open(Content::defaultFolder());
    std::map<std::string, std::string> files;
    std::vector<std::pair<const Spoil*, std::size_t>> spoiled;
    for (const Spoil& spoil : spoils()) {
      if (!spoil.values[kind]) continue;
      if (!files.contains(spoil.id)) {
        files[spoil.id] = TextFile::read(Content::defaultFolder() + "/" + spoil.id + ".yaml").value();
      }
      std::string& yaml = files[spoil.id];
      // Searches the copy as the earlier entries left it, so `at` fits the text with their changes
      // already made.
      const std::size_t at = yaml.find(spoil.find);
      ASSERT_NE(at, std::string::npos) << spoil.id << " holds no " << spoil.find;
      std::string replacement = spoil.replace;
      replacement.replace(replacement.find("{}"), 2, *spoil.values[kind]);
      yaml.replace(at, spoil.find.size(), replacement);
      // Signed, since a value can also be shorter: "_cameraSpeed: 10" has 16 characters, so
      // "1e-30" makes it 3 longer and "0" makes it 1 shorter.
      const auto grown =
          static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(spoil.find.size());
      // Places noted earlier that lie further on in the same file move along with the text; those
      // before the change stay put. Without this, their expected columns, or lines where a
      // replacement adds one, would be off.
      for (auto& [other, place] : spoiled) {
        if (other->id == spoil.id && place > at)
          place = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(place) + grown);
      }
      // Notes where the value itself begins and not its key: in "{_count: {}," that is 9
      // characters in.
      spoiled.emplace_back(&spoil, at + spoil.replace.find("{}"));
    }
    for (const auto& [id, yaml] : files) Content::define(id, yaml);

    const std::vector<std::string> mistakes = mistakesOfTheGames();
    // Places are worked out only now, from the finished text, because a later entry may have added
    // a line above an earlier one.
    for (const auto& [spoil, at] : spoiled) {
      // One and the same mistake must name both the place and the allowed range.
      EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr(placeOf(*spoil, files[spoil->id], at)), HasSubstr("(allowed: "))))
          << classes[kind] << ": " << spoil->id << ": " << spoil->replace;
    }
  }
}

TEST_F(ProjectContentTest, ADamageThatWouldNotEndABattleIsRefusedInHitsOnTheStrongestUnit) {
  // The line is replaced as a whole, so the new one repeats its indentation, its other values and
  // the closing brace.
  openWith("Merge/Units", "_damage: 8.370965",
           "       _levelRequired: 0, _health: 26, _damage: 0.01, _attackInterval: 1.4199684, _priceHardCurrency: 10}");
  // 30675 health at 0.01 a hit takes 3067500 hits, shown as 3.07e+06. The bound is the same sum
  // turned round: 30675 / 10000 = 3.0675.
  EXPECT_THAT(mistakesOfTheGames(),
              Contains(HasSubstr("_damage: 0.01 takes 3.07e+06 hits to beat the strongest unit's 30675 health "
                                 "(allowed: 3.0675 or more, so 10000 hits at most)")));
}

TEST_F(ProjectContentTest, AGunThatFiresMoreShotsASecondThanAFrameCanDrawIsRefusedAtItsVolley) {
  const std::string id = "TopDown/Heroes/Bastion";
  std::string yaml = TextFile::read(Content::defaultFolder() + "/" + id + ".yaml").value();
  // Neither change is enough alone: 2 shots every 0.2 seconds are 10 a second, and 24 every 0.8
  // are 30. Together they make 24 / 0.2 = 120, above the 96 allowed.
  for (const auto& [from, to] : {std::pair{"_attackInterval: 0.8", "_attackInterval: 0.2"},
                                 std::pair{"_projectilesCount: 2", "_projectilesCount: 24"}}) {
    yaml.replace(yaml.find(from), std::string_view(from).size(), to);
  }
  // Searched for after both replacements, so that the place fits the text that is loaded. It is
  // the place of the count, where the refusal must point.
  const auto at = yaml.find("_projectilesCount: 24") + std::string_view("_projectilesCount: ").size();
  const auto line = 1 + std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  Content::open(Content::defaultFolder());
  Content::define(id, yaml);
  // The distance from the line break before it is already the column counted from 1.
  EXPECT_THAT(mistakesOfTheGames(),
              Contains(HasSubstr(fmt::format("{}.yaml:{}:{}: _projectilesCount: 24 every 0.2 seconds is 120 shots a "
                                             "second (allowed: 96 shots a second at most)",
                                             id, line, at - yaml.rfind('\n', at)))));
}

TEST_F(ProjectContentTest, ASightBeyondWhatTheRoadsLayOutIsRefusedWhereTheSceneGivesIt) {
  // The new line starts without indentation, and the 42 characters up to the end of "rangeSee: "
  // put 1e6 at column 43.
  openWith("Tank/Scene", "rangeSee: 38", "with: {gameData: Tank/GameData, rangeSee: 1e6}");
  try {
    Content::loadScene("Tank/Scene");
    // Reached only if the scene was accepted, which would otherwise let the test pass without
    // checking a message.
    ADD_FAILURE() << "the scene loaded";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("Tank/Scene.yaml:3:43: _rangeSee: 1000000 is too large (allowed: 0 to 60 units)"));
  }
}

TEST_F(ProjectContentTest, ATextThatIsNoUtf8IsAMistakeOnItsLine) {
  const std::string id = "Common/Languages/German";
  const std::string yaml = TextFile::read(Content::defaultFolder() + "/" + id + ".yaml").value();
  // Counted in the shipped text, which is enough because openWith changes the line without moving
  // it.
  const auto line =
      1 + std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(yaml.find("runner.unit.dune")), '\n');
  // The byte c3 opens a character of two bytes, and the "n" after it cannot be the second. The "n"
  // is no hex digit either, so it ends the escape and stays a letter.
  openWith(id, "runner.unit.dune", "runner.unit.dune: Du\xc3ne");
  EXPECT_THAT(Content::checkAll(),
              Contains(EndsWith(fmt::format("{}.yaml:{}: this line is not UTF-8 text", id, line))));
}

}  // namespace
}  // namespace brisk
