/*
 * Runs the "merge-progression" command on a temporary copy of the content and compares files
 * before and after. One test shows that it changes a unit's numbers and nothing else in the text;
 * the other, that settings out of bounds make it throw and leave the units file as it was.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/TemporaryFolder.h"

namespace brisk {
namespace {

TEST(MergeCommandsTest, ProgressionChangesOnlyTheNumbersHoweverAUnitIsLaidOut) {
  const TemporaryFolder folder;
  std::filesystem::copy(Content::defaultFolder(), folder.path(), std::filesystem::copy_options::recursive);
  const std::string path = folder.path() + "/Merge/Units.yaml";
  const std::string shipped = ContentCommand::readInput(path);
  // Cuts the first level of 0 from its place and puts the given one before the peasant's id, with
  // a comment and a line break behind it. The same function makes the input with 77 and the
  // expected result with 0, so the two differ in that number alone.
  const auto withPeasantsLevel = [&shipped](const std::string& level) {
    std::string yaml = shipped;
    const std::string numberInItsPlace = "_levelRequired: 0, ";
    yaml.erase(yaml.find(numberInItsPlace), numberInItsPlace.size());
    return yaml.insert(yaml.find("_id: peasant"), "_levelRequired: " + level + "  # first\n       , ");
  };
  ContentCommand::writeOutput(path, withPeasantsLevel("77"));

  CommandLine arguments({"merge-progression", "--content", folder.path()});
  EXPECT_EQ(ContentCommand::run(arguments), 0);
  Content::close();
  Runtime::setPlaying(true);

  EXPECT_EQ(ContentCommand::readInput(path), withPeasantsLevel("0"));
}

TEST(MergeCommandsTest, ProgressionRefusesSettingsThatLeadOutOfBoundsAndWritesNothing) {
  const TemporaryFolder folder;
  std::filesystem::copy(Content::defaultFolder(), folder.path(), std::filesystem::copy_options::recursive);
  const std::string settings = folder.path() + "/Merge/GameData.yaml";
  const std::string units = folder.path() + "/Merge/Units.yaml";
  const std::string shipped = ContentCommand::readInput(settings);
  const std::string shippedUnits = ContentCommand::readInput(units);
  const std::pair<std::string, std::string> cases[] = {
      {"_meleeAttackInterval: 1.4", "_meleeAttackInterval: -1"},
      {"_meleeAttackInterval: 1.4", "_meleeAttackInterval: 1e30"},
      {"_rangedAttackInterval: 1.6", "_rangedAttackInterval: 30000"},
      {"_damagePerLevel: 21", "_damagePerLevel: 900000"},
  };
  for (const auto& [line, replacement] : cases) {
    // Starts from the shipped text each time, so that one bad setting is not mixed with the last.
    std::string yaml = shipped;
    // If the shipped number has changed, `find` fails and `replace` throws here, outside the
    // expectation below, so the test cannot pass by mistake.
    yaml.replace(yaml.find(line), line.size(), replacement);
    ContentCommand::writeOutput(settings, yaml);
    CommandLine arguments({"merge-progression", "--content", folder.path()});
    EXPECT_ANY_THROW(ContentCommand::run(arguments)) << replacement;
    Content::close();
    Runtime::setPlaying(true);
    EXPECT_EQ(ContentCommand::readInput(units), shippedUnits) << replacement;
  }
}

}  // namespace
}  // namespace brisk
