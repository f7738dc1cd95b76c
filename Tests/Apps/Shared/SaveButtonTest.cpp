#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Apps/Shared/GameCatalogue.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Apps/Shared/Playtest/Script.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/Persistence/SavingFails.h"
#include "Engine/Core/Vector2Int.h"
#include "Tests/Support/FullDisk.h"
#include "Tests/Support/SaveButton.h"
#include "Tests/Support/ScreenShapes.h"

namespace brisk {
namespace {

struct Speech {
  friend void PrintTo(const Speech& speech, std::ostream* out) { *out << speech.locale; }

  const char* locale;
  /// As the settings list it.
  const char* language;
};

class SaveButton : public testing::TestWithParam<std::tuple<Vector2Int, Speech>> {};

// Plays the script that opens every screen of each game with saving failing, up to its restart, which would find the
// progress unsaved. After each step the button that stands for the saving notice, shown or not, covers nothing of the
// screen: what each game adds to the common screens, such as merge's units and their badges, included.
TEST_P(SaveButton, CoversNothingOnAnyScreenOfAnyGame) {
  const auto& [shape, speech] = GetParam();
  std::vector<std::string> misplaced;
  for (const ListedGame& game : listedGames()) {
    const std::string path = fmt::format("Tests/Playtests/{}/Screens.script", game.folder);
    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    Playtest playtest({.game = {.game = std::string(game.name), .size = shape, .locale = speech.locale}});
    const FullDisk full;
    Currencies::instance().softCurrency.set(Currencies::instance().softCurrency.value() + 1);
    std::ostringstream dumped;
    for (std::string line; std::getline(script, line) && !line.starts_with("restart");) {
      // The script chooses English in the settings, where the language played has to stay.
      if (line == "tap English") line = fmt::format("tap {}", speech.language);
      std::istringstream one(line);
      playScript(playtest, one, path, dumped);
      // A screen is looked at once it has settled: a tap or the state waited for may have only begun to change it.
      if (!line.starts_with("wait ") || !savingFailsRx().value()) continue;
      for (const std::string& covered : graphicsUnderTheSaveButton()) {
        misplaced.push_back(fmt::format("{} after \"{}\": {}", game.name, line, covered));
      }
    }
  }
  EXPECT_THAT(misplaced, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, SaveButton,
                         testing::Combine(testing::ValuesIn(screenShapes),
                                          testing::Values(Speech{"en_US", "English"}, Speech{"de_DE", "Deutsch"},
                                                          Speech{"ar_EG", "العربية"})),
                         [](const testing::TestParamInfo<std::tuple<Vector2Int, Speech>>& param) {
                           return fmt::format("{}_{}", shapeName(std::get<0>(param.param)),
                                              std::get<1>(param.param).locale);
                         });

}  // namespace
}  // namespace brisk
