/*
 * Changes the runner's settings by taps and drags and checks that each choice shows on the screen,
 * in the stored preferences and in the analytics file. The tests begin in the menu that the
 * fixture reaches, and a restart on the same save folder tells what was kept. The last test
 * follows the start event instead, across scene loads and a restart.
 */
#include <set>

#include "Apps/Shared/Playtest/ScreenReader.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Device.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Widgets/Dropdown.h"
#include "Tests/Apps/Shop/RunnerMenuFixture.h"

namespace brisk {
namespace {

using namespace testing;

class SettingsOnTheRunner : public RunnerMenuFixture {
 protected:
  void SetUp() override { start(); }
  // A test may connect a handler that refers to its own local variables. An empty set replaces it
  // here, so that no later test calls into them.
  ~SettingsOnTheRunner() override { Device::connect({}); }

  /// Drags the open list of languages upwards until the row is within reach.
  void scrollTo(const std::string& row) {
    // The number of languages bounds the drags, so a row that never comes within reach ends the
    // loop instead of hanging the test.
    for (int drags = 0; drags < languageCount && !game->canTap(row); ++drags) {
      game->drag(Playtest::at(0.5f, 0.5f), Playtest::at(0.5f, 0.4f), 30);
      game->wait(Playtest::framesPerSecond);
    }
  }
};

TEST_F(SettingsOnTheRunner, VolumeSteeringAndLanguageActAtOnceAndAfterARestart) {
  tap({"Settings"});
  const Vector2 knob = aimAt("Volume").position;
  game->drag(knob, knob + Vector2(90, 0));
  // The drag fixes the volume only to within 0.05, so the value reached is kept for the exact
  // comparisons after the restart.
  const float volume = Audio::masterVolume();
  EXPECT_NEAR(volume, 0.75, 0.05);
  tap({"Steering", "Follow finger", "Language"});
  scrollTo("Deutsch");
  tap({"Deutsch"});
  EXPECT_TRUE(game->shows("Optionen"));

  // Silences the audio but not the stored volume, so the volume heard after the restart can only
  // come from the save.
  Audio::setMasterVolume(0);
  game->killAndRestart();
  reachMenu();
  EXPECT_EQ(stored().getFloat("volumeLevel"), volume);
  EXPECT_EQ(stored().getInt("horizontalControlType"), 1);
  EXPECT_EQ(stored().getInt("translations.language"), static_cast<int>(Language::German));
  EXPECT_EQ(Audio::masterVolume(), volume);
  tap({"Settings"});
  EXPECT_TRUE(game->shows("Dem Finger folgen") && game->shows("Deutsch"));
  // One opening came before the kill and one after it, and both events are in the file.
  EXPECT_THAT(events("popup"), AllOf(SizeIs(2), Each(R"({"name":"popup","params":{"type":"settings"}})")));
}

TEST_F(SettingsOnTheRunner, EveryLanguageCanBeChosenFromTheList) {
  Translations::languagePrefVal().set(static_cast<int>(Language::English));
  game->restart();
  reachMenu();
  tap({"Settings"});
  const auto list = Scene::find("Language")->component<Dropdown>();
  const std::vector<std::string> names = list->options();
  ASSERT_THAT(names, SizeIs(languageCount));

  // Two rows that store the same language would leave this set smaller than the list.
  std::set<int> chosen;
  for (const std::string& name : names) {
    tap({"Language"});
    scrollTo(name);
    tap({name});
    chosen.insert(stored().getInt("translations.language"));
    EXPECT_TRUE(game->shows(TranslationKey("screen.settings.volume").get()));
    EXPECT_FALSE(game->shows("???")) << name;
  }
  EXPECT_THAT(chosen, SizeIs(languageCount));
}

TEST_F(SettingsOnTheRunner, ThePrivacyButtonOpensThePolicy) {
  std::vector<std::string> opened;
  // The new string is what emplace_back returns, so the handler answers true unless the address is
  // empty.
  Device::connect({.openUrl = [&opened](const std::string& url) { return !opened.emplace_back(url).empty(); }});
  tap({"Privacy"});
  EXPECT_THAT(opened, ElementsAre(EndsWith("/privacy")));
}

TEST_F(SettingsOnTheRunner, AStartIsReportedOnceHoweverOftenItsSceneLoads) {
  tap({"Start", "Pause", "ToMenu"});
  EXPECT_THAT(events("Level_Start"), SizeIs(2));
  // The quotes belong to the searched text and keep out longer names such as Level_Start.
  EXPECT_THAT(events(R"("start")"), ElementsAre(R"({"name":"start","params":{}})"));
  game->restart();
  reachMenu();
  EXPECT_THAT(events(R"("start")"), SizeIs(2));
}

}  // namespace
}  // namespace brisk
