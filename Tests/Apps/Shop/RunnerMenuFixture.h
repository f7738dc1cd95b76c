#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Tests/Support/AnalyticsFile.h"

namespace brisk {

/// The runner, on the save of a player who has reached the second level with 1450 coins.
class RunnerMenuFixture : public testing::Test {
 protected:
  static constexpr const char* coinsKey = "df35h14v6dfh26f";
  static constexpr const char* gemsKey = "s64g4s4fs4g4d5s";

  RunnerMenuFixture() {
    PreferenceStore save(folder.path());
    save.setInt("levelIdx", 1);
    save.setFloat(coinsKey, 1450);
    save.commit();
  }

  void TearDown() override {
    if (!game) return;
    game->finish();
    EXPECT_THAT(game->errors(), testing::IsEmpty());
  }

  void start() {
    game.emplace(PlaytestOptions{.game = {.game = "runner", .saveFolder = folder.path()}});
    reachMenu();
  }

  /// Gets past the daily rewards, and waits until the services have answered and an ad has loaded.
  void reachMenu() {
    Bot::closeDailyRewards(*game);
    game->wait(3 * Playtest::framesPerSecond);
  }

  void tap(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      game->tapWhenReady(name, 10 * Playtest::framesPerSecond);
      game->wait(Playtest::framesPerSecond / 2);
    }
  }

  static const PreferenceStore& stored() { return PreferenceStore::instance(); }
  std::vector<std::string> events(const std::string& text) const { return analyticsEventsWith(folder.path(), text); }

  TemporaryFolder folder;
  std::optional<Playtest> game;
};

}  // namespace brisk
