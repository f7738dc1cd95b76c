/*
 * Runs the paste command on a small content folder and compares the language files afterwards, so
 * that one answer covers a text added, a text replaced and a text refused.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/TextFile.h"
#include "Engine/Host/TemporaryFolder.h"

namespace brisk {
namespace {

TEST(TranslationCommandsTest, PasteAddsOrReplacesOneTextAndRefusesAFlawedText) {
  const TemporaryFolder folder;
  const std::string languages = folder.path() + "/Common/Languages/";
  std::filesystem::create_directories(languages);
  TextFile::replace(languages + "English.yaml", "a: A\nlevel: Level {0}\nz: Z\n");
  TextFile::replace(languages + "German.yaml", "# Kopf\na: A\n  B\n\nz: Z\n");
  TextFile::replace(languages + "French.yaml", "a: A\nlevel: Vieux\n  {0}\nz: Z\n");
  TextFile::replace(languages + "Dutch.yaml", "a: A\n");
  // The Dutch text lacks the {0} of the English one, so it alone is refused: the run returns 1,
  // yet the German and French texts are still written.
  TextFile::replace(folder.path() + "/answer",
                    R"({"German": "{0}: \"Stufe\"", "French": "Niveau {0}", "Dutch": "Level"})");

  CommandLine arguments({"paste", "level", folder.path() + "/answer", "--content", folder.path()});
  EXPECT_EQ(ContentCommand::run(arguments), 1);
  Content::close();

  // The new key follows the English order, after the continuation line of "a" and before the blank
  // line; quotes inside the text are escaped.
  EXPECT_EQ(TextFile::read(languages + "German.yaml"), "# Kopf\na: A\n  B\nlevel: \"{0}: \\\"Stufe\\\"\"\n\nz: Z\n");
  EXPECT_EQ(TextFile::read(languages + "French.yaml"), "a: A\nlevel: \"Niveau {0}\"\nz: Z\n");
  EXPECT_EQ(TextFile::read(languages + "Dutch.yaml"), "a: A\n");
}

}  // namespace
}  // namespace brisk
