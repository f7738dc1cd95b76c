/*
 * Plays the tank game with a bot, with hand-made touches or with no input at all, and checks its
 * repeatability, its difficulty and the rules of a run. The free tests build a new Playtest for
 * each run, some with a seed of their own. The fixture's tests share one game on a temporary
 * folder and reach into the running mode to skip distance or set values. That mode is looked up at
 * each call, so the lookup follows a restart or a scene reload, while a reference taken from it is
 * meant for the current scene only.
 */
#include <gmock/gmock.h>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Bots/TankBot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/GameController.h"
#include "Code/Tank/TankGameInit.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/AnalyticsFile.h"

namespace brisk::tank {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int second = Playtest::framesPerSecond;

class TankPlayTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(game.errors(), IsEmpty()); }

  // A cast to a reference throws if the mode belongs to another game, where a cast to a pointer
  // would give null.
  static TankGame::Init& live() { return dynamic_cast<TankGame::Init&>(*GameController::instance()->mode()); }

  // Level and tank are written before the restart so that the new start finds them. The tank's key
  // ends in the level's index: level 3 with the titan sets selectedTank3. The daily rewards may
  // come up first and are closed, since they would lie over the menu.
  void jumpToLevel(int index, const std::string& tank = "scout") {
    PreferenceStore::instance().setInt("levelIdx", index);
    PreferenceStore::instance().setString("selectedTank" + std::to_string(index), tank);
    game.restart();
    game.wait(second / 2);
    if (game.state() == "DailyRewards") game.tapWhenReady("Close");
  }

  void skipToBoss() {
    startLevel(game);
    // The threshold is added to the distance already covered, so the run has to be started first.
    live().run().dfg().addToDistanceTraveled(live().run().backing.bossThreshold());
  }

  std::vector<std::string> events(const std::string& text) const { return analyticsEventsWith(folder.path(), text); }

  // Declared before the game, whose initializer needs the path. Members are destroyed in reverse
  // order, so the folder also outlives the game.
  TemporaryFolder folder;
  Playtest game{{.game = {.game = "tank", .saveFolder = folder.path()}}};
};

TEST(TankBotTest, WinsSixLevelsTheSameWayTwice) {
  const auto play = [] {
    Playtest game({.game = {.game = "tank"}});
    Bot::win(game, 6);
    return game.finish();
  };
  const PlaytestReport first = play();
  EXPECT_EQ(first.levelsWon, 6);
  EXPECT_EQ(first.errors, 0);
  // The second run is played in a new game, so equal hashes show that nothing left over from the
  // first one influenced it.
  EXPECT_EQ(play().stateHash, first.stateHash);
}

TEST(TankTuningTest, ANewPlayerWhoNeverSteersWinsTheFirstLevelInAboutAMinute) {
  int won = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Playtest game({.game = {.game = "tank", .seed = seed}});
    // The wait ends with a win or a loss alike. Only wins are timed below, and four of ten are
    // enough.
    game.until([&] { return !game.isIn("Playing"); }, "the end of the level", 90 * second);
    if (game.isIn("Finished-Level")) {
      ++won;
      EXPECT_GT(game.frames(), 40 * second) << "seed " << seed;
      EXPECT_LT(game.frames(), 75 * second) << "seed " << seed;
    }
    EXPECT_EQ(game.finish().errors, 0) << "seed " << seed;
  }
  EXPECT_GE(won, 4);
}

// Most runs, not each: whatever shifts the random draws before it, a pop-up's sparkles too, can bring a lucky run.
TEST(TankTuningTest, ATankThatNobodySteersMostlyLosesTheThirdLevel) {
  int lost = 0;
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    Playtest game({.game = {.game = "tank", .seed = seed}});
    // The bot wins the levels with index 0 and 1. From the start of the third on, nobody steers.
    Bot::win(game, 2);
    startLevel(game);
    game.until([&] { return !game.state().starts_with("Playing"); }, "the end of the run", 90 * second);
    if (game.state() == "Dead-Level") ++lost;
    EXPECT_EQ(game.finish().errors, 0) << "seed " << seed;
  }
  EXPECT_GT(lost, 5) << "of 10";
}

TEST_F(TankPlayTest, EachBossCanBeBeatenAndEndsTheWholeLevel) {
  jumpToLevel(3, "titan");
  for (const BossType boss : enumValues<BossType>()) {
    SCOPED_TRACE(toText(boss));
    // A reload can bring another boss, so the scene is loaded until the wanted one is there. If 50
    // tries do not find it, the count of its ReachBoss event fails below.
    for (int tries = 0; tries < 50 && live().boss().bossType() != boss; ++tries) {
      Scene::requestReload();
      game.wait(second / 2);
    }
    if (game.state() == "DailyRewards") game.tapWhenReady("Close");
    skipToBoss();
    // The banner is due only rangeSee beyond the threshold, so the jump alone does not show it and
    // the bot has to drive the rest.
    drive(game, 8 * second);
    EXPECT_TRUE(game.shows("Boss!"));
    drive(game);
    EXPECT_EQ(game.state(), "Finished-Level");
    EXPECT_THAT(events("ReachBoss " + toText(boss)), SizeIs(1));
  }
}

TEST_F(TankPlayTest, TheBossBannerFollowsTheDistanceWhenAHitSetsTheTankBack) {
  const RunContext& run = live().run();
  const float bannerFrom = run.backing.bossThreshold() + run.rangeSee();
  startLevel(game);
  run.dfg().addToDistanceTraveled(bannerFrom);
  game.wait(2 * second);
  ASSERT_TRUE(game.shows("Boss!"));
  // The hit must really put the tank behind the mark, which is asserted before the banner is
  // expected to be gone.
  live().endings().wasDamaged();
  game.wait(second);
  ASSERT_LT(run.traveled(), bannerFrom);
  EXPECT_FALSE(game.shows("Boss!"));
  game.until([&] { return run.traveled() >= bannerFrom; }, "the boss's distance again", 30 * second);
  game.wait(2);
  EXPECT_TRUE(game.shows("Boss!"));
}

TEST_F(TankPlayTest, StartUpgradesComeOnceOnEveryPath) {
  const auto shield = [] { return static_cast<int>(live().run().levels.shieldCount); };
  // The first level starts by itself and the second by way of the wheel. Either way the bulwark
  // brings one shield, and resuming after a pause must not add a second.
  jumpToLevel(0, "bulwark");
  EXPECT_EQ(game.state(), "Playing-Level");
  EXPECT_EQ(shield(), 1) << "after the automatic start";

  jumpToLevel(1, "bulwark");
  startLevel(game);
  EXPECT_EQ(shield(), 1) << "after the wheel";

  game.tapWhenReady("Pause");
  game.tapWhenReady("Resume");
  game.until("Playing");
  EXPECT_EQ(shield(), 1) << "after a pause";
  EXPECT_THAT(events("tank_game_stats"), Contains(AllOf(HasSubstr("dire_rate_level"), HasSubstr(R"("shield":"One")"))));
}

TEST_F(TankPlayTest, ASwipePushesTheTankAndAFollowedFingerDrawsIt) {
  const auto offset = [] { return live().horizontalOffset().value(); };
  const auto hold = [this](float fromLeft) {
    game.press(Playtest::at(fromLeft, 0.8f));
    game.wait(second / 2);
    game.release();
  };
  hold(0.9f);
  EXPECT_EQ(offset(), 0) << "a finger at rest is no swipe";
  game.drag(Playtest::at(0.5f, 0.8f), Playtest::at(0.4f, 0.8f));
  EXPECT_LT(offset(), -0.3f);

  Currencies::instance().horizontalControlType.set(HorizontalControlType::Follow);
  // Now the place of the finger decides, even at rest: 0.9 and 0.1 lie equally far from the middle
  // and give 2.25 and -2.25, while 0.5 leads back to about 0.
  hold(0.9f);
  EXPECT_FLOAT_EQ(offset(), 2.25f);
  hold(0.1f);
  EXPECT_FLOAT_EQ(offset(), -2.25f);
  hold(0.5f);
  EXPECT_NEAR(offset(), 0, 0.01f);
}

TEST_F(TankPlayTest, AGoodRunOffersAnAdWhichAlsoLeadsToTheNextLevel) {
  jumpToLevel(1);
  startLevel(game);
  game.wait(3 * second);
  // Gain and end are set directly, so the offer does not depend on how well a run is driven.
  live().run().gainedSoftCurrencyDuringTheGame.set(301);
  live().reachedEnd();
  game.tapWhenReady("Watch", 5 * second);
  game.tapWhenReady("FinishAd");
  game.wait(second);
  // No further button is tapped after the ad: finishing it leads from level index 1 to 2. The
  // balance must hold at least the run's own 301.
  EXPECT_EQ(live().run().level(), 2);
  EXPECT_GE(Currencies::instance().softCurrency.value(), 301);
}

}  // namespace

}  // namespace brisk::tank
