/*
 * Plays the runner through its own screens to check the daily rewards and the farms. Each test
 * taps controls by name, restarts the game with some time gone by, and then compares coins, stored
 * preferences and logged analytics events. Progress carries over a restart because the save folder
 * outlives it, and payments arrive only after a short wait, so the helpers wait before anything is
 * checked.
 */
#include <gmock/gmock.h>

#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/AnalyticsFile.h"

namespace brisk {
namespace {

using namespace testing;

constexpr int hour = 3600;
constexpr int day = 24 * hour;
// Counted in frames, unlike hour and day, which are in seconds. Waits and time limits take frames,
// while restart() takes seconds.
constexpr int second = Playtest::framesPerSecond;

/// What brings a player back to the runner: its daily rewards and its farms.
class MetaGame : public Test {
 protected:
  // An error logged by the game fails the test even if its own checks passed.
  void TearDown() override { EXPECT_THAT(game.errors(), IsEmpty()); }

  void reachSecondLevel() {
    // Levels count from 0, so 1 is the second level. The restart lets the game start from the
    // stored value.
    PreferenceStore::instance().setInt("levelIdx", 1);
    game.restart();
  }

  void tap(std::string_view name) {
    game.tapWhenReady(name, 10 * second);
    game.wait(second / 2);
  }

  void visitFarms() {
    game.wait(second / 2);
    // The daily rewards can open by themselves after a start, and must be closed before the farms
    // can be reached.
    if (game.state() == "DailyRewards") tap("Close");
    tap("Farms");
  }

  /// Taps the live plot that was copied from the template `name`.
  void selectPlot(const std::string& name) {
    // A plot is an object in the world, not a named button, so its position is projected to the
    // screen and tapped there.
    const Vector3 onScreen = Camera::main()->worldToScreen(Scene::find(name)->position());
    game.tapAt({onScreen.x, onScreen.y});
    game.wait(second / 2);
  }

  /// The first payment comes two seconds after a start.
  void comeBackAfter(int seconds) {
    game.restart(seconds);
    game.wait(3 * second);
  }

  std::vector<std::string> events(const std::string& name) const { return analyticsEventsWith(folder.path(), name); }
  static const Currencies& held() { return Currencies::instance(); }
  static float coins() { return held().softCurrency.value(); }
  static std::vector<std::string> claimedDays() { return PrefValStringArray("claimedDailyRewards").value().items(); }

  // Must stay declared before the game, whose initializer asks it for the path. Members are
  // destroyed in reverse order, so the game also ends before its folder goes.
  TemporaryFolder folder;
  Playtest game{{.game = {.game = "runner", .saveFolder = folder.path()}}};
};

TEST_F(MetaGame, DailyRewardsAreClaimedOverThreeDays) {
  reachSecondLevel();
  for (const std::string today : {"0", "1", "2"}) {
    game.until("DailyRewards", second);
    // Day3 isn't due on any of these three days, so this tap must claim nothing.
    tap("Day3");
    tap("Day" + today);
    EXPECT_EQ(std::to_string(PreferenceStore::instance().getInt("lastDayStreak", -1)), today);

    comeBackAfter(hour);
    EXPECT_EQ(game.state(), "MainMenu");
    tap("Daily");
    EXPECT_FALSE(game.canTap("Day" + today));
    // Taps the claimed day although it can't be tapped. A second claim would show up in the lists
    // and totals below.
    game.tap("Day" + today);
    game.restart(day);
  }
  EXPECT_THAT(claimedDays(), ElementsAre("0", "1", "2"));
  EXPECT_THAT(events("claim_daily_reward"),
              ElementsAre(HasSubstr(R"({"id":"0"})"), HasSubstr(R"({"id":"1"})"), HasSubstr(R"({"id":"2"})")));
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(held().lootboxes.value().count(), 1);
  EXPECT_EQ(held().hardCurrency.value(), 10);
}

TEST_F(MetaGame, OnTheFirstLevelNoStreakIsCountedAndTheFarmsAreClosed) {
  game.wait(second);
  EXPECT_FALSE(PreferenceStore::instance().hasKey("lastDayAppWasOpened"));
  EXPECT_FALSE(game.canTap("Farms"));
}

TEST_F(MetaGame, AnUpgradedFarmPaysAnHourLater) {
  reachSecondLevel();
  visitFarms();
  tap("Upgrade");
  // A new save has 500 coins here, and the first upgrade costs 150.
  EXPECT_EQ(coins(), 350);
  EXPECT_TRUE(game.shows("+30/h"));
  EXPECT_FALSE(game.canTap("Upgrade"));
  EXPECT_THAT(events("upgrade_farm"),
              ElementsAre(HasSubstr(R"({"idx":0,"plot":"regular-garden","level":0,"price":150})")));
  // Read before the restart, since the payment moves this time on.
  const std::int64_t boughtAt =
      PrefValStringLongDictionary("lastTimeRewardWasGivenAutoFarmsV2").value()["softCurrency"];

  tap("Close");
  EXPECT_FALSE(Scene::find("Garden"));

  comeBackAfter(hour);
  EXPECT_EQ(held().autoGenPlotLevels.value()[FarmPlotKey("garden", 0)], 1);
  EXPECT_EQ(coins(), 380);
  game.until([&] { return game.shows("+30"); }, "the reward", 3 * second);
  const std::int64_t paidUntil =
      PrefValStringLongDictionary("lastTimeRewardWasGivenAutoFarmsV2").value()["softCurrency"];
  // The stored time moves on by the hour that was paid for, not to the moment of payment, so the
  // extra seconds of play still count towards the next payment.
  EXPECT_NEAR(static_cast<double>(paidUntil - boughtAt) / Calendar::ticksPerSecond, hour, 0.001);
}

TEST_F(MetaGame, HoursWithoutProductionAreNotPaidLater) {
  held().softCurrency.set(10'000);
  reachSecondLevel();
  // The garden is already selected when the farms open, so the first tap applies to it and the
  // second to the crafting plot. The closing wait leaves time for any payment that is due to
  // arrive.
  const auto onBothKindsOfPlot = [&](std::string_view button) {
    visitFarms();
    tap(button);
    selectPlot("Berries");
    tap(button);
    game.wait(3 * second);
  };
  onBothKindsOfPlot("Upgrade");
  tap("Close");
  onBothKindsOfPlot("Downgrade");
  EXPECT_THAT(events("downgrade_farm"), SizeIs(2));
  // Both upgrades together cost 650, and the downgrades give nothing back.
  EXPECT_EQ(coins(), 10'000 - 650);

  comeBackAfter(10 * hour);
  onBothKindsOfPlot("Upgrade");
  // Only the second pair of upgrades is missing from the coins, so the ten idle hours paid
  // nothing.
  EXPECT_EQ(coins(), 10'000 - 2 * 650);
  EXPECT_TRUE(held().extraCurrencies.value().empty());
}

TEST_F(MetaGame, ACraftingPlotGrowsTheCurrencyChosenBeforeItIsBuilt) {
  held().softCurrency.set(100'000);
  reachSecondLevel();
  visitFarms();
  // The garden, selected first, offers no choice of currency.
  EXPECT_FALSE(game.canTap("FarmType"));
  selectPlot("Berries");
  tap("FarmType");
  tap("Honey Farm");
  tap("Upgrade");
  EXPECT_FALSE(game.canTap("FarmType"));
  EXPECT_EQ(held().autoGenPlotLevelsCrafting.value()[0], (CraftingPlot{1, "honey"}));

  tap("Upgrade");
  tap("Upgrade");
  EXPECT_TRUE(game.shows("Fully upgraded"));
  EXPECT_FALSE(game.canTap("Upgrade"));
  tap("Downgrade");
  // The event carries the level before the downgrade, so the plot is now at level 2, and the hour
  // that follows yields 7 honey at that level.
  EXPECT_THAT(events("downgrade_farm"), ElementsAre(HasSubstr(R"("plot":"crafting-honey","level":3,"price":0)")));

  comeBackAfter(hour);
  EXPECT_EQ(held().extraCurrencies.value()["honey"], 7);
}

}  // namespace
}  // namespace brisk
