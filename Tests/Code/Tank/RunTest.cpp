/*
 * Plays the shipped tank game from its scene and checks what a run does with stored preferences,
 * lost hearts, the end of the road, earnings and rows of blocks. A test first writes the
 * preferences it needs, since they are read as the game loads or plays, then calls load or play,
 * and then drives the run by frames, by skipping distance or by calling its parts directly.
 * Outcomes are read back from the live run, its state being compared as text. The last test loads
 * no scene and only looks for mistakes in altered settings.
 */
#include <set>

#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Tank/Run/FinishRewards.h"
#include "Code/Tank/UI/TankHeartUI.h"
#include "Engine/Core/TextFile.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Code/Tank/TankFixture.h"

namespace brisk::tank {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(TankTest, AStoredTankThatIsGoneGivesWayToTheCheapest) {
  stored().setString("selectedTank1", "zeppelin");
  load(1);
  // The fallback also has to report the missing tank by its id, and exactly once.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("zeppelin")));
  EXPECT_EQ(run().tank.value()->id(), "scout");
  EXPECT_THAT(live().garage().unlockedTanks().value().items(), ElementsAre("scout"));
}

TEST_F(TankTest, AStoredWeaponThatIsNoGunIsTheRifle) {
  using Gun = GunTypeUpgradeType;
  // 10 is still a gun, 11 and -1 lie just outside the range, and x is no number at all.
  const std::vector<std::pair<const char*, Gun>> cases{
      {"10", Gun::Grenades}, {"11", Gun::Rifle}, {"-1", Gun::Rifle}, {"x", Gun::Rifle}};
  for (const auto& [text, gun] : cases) {
    stored().setString("DevConsole-weapon", text);
    play();
    runFrames(5);
    EXPECT_EQ(run().levels.gunType, gun) << text;
  }
}

TEST_F(TankTest, DamagedPermanentLevelsStillGiveBlocksHitPoints) {
  stored().setInt("fireRateLevel", -50);
  stored().setInt("damageLevel", -2);
  play();
  runSeconds(2);
  // Without a block on the road the loop below would pass without checking anything.
  ASSERT_FALSE(live().blocks().all().empty());
  for (const Block& block : live().blocks().all()) EXPECT_GE(block->numberRx.value(), 1);
}

TEST_F(TankTest, EveryTanksColliderEndsWhereHeadOnHitsAreMeasured) {
  load();
  for (const Handle<Tank> tank : run().backing._tankTemplates) {
    const auto box = tank->collider();
    // The centre plus half the length is the front edge of the box. It has to equal the constant
    // that hits are measured with, or a tank would be hit before or after it touches.
    EXPECT_FLOAT_EQ(box->center().y + box->size().y / 2, Tank::frontReach) << tank->id();
  }
}

TEST_F(TankTest, TheLastHeartEndsALevelWithAReviveAndAnEndlessRunForGood) {
  const auto loseAllHearts = [] {
    // The hearts are read once, before the first is lost; comparing with the falling count on each
    // turn would stop halfway.
    for (int i = hearts(); i > 0; --i) live().endings().wasDamaged();
  };
  play();
  const int full = hearts();
  give(UpgradeType::ExtraHealth);
  runFrames();
  EXPECT_EQ(run().dfg().uiParent->owner().componentsInChildren<TankHeartUI>().size(), full + 1U);
  loseAllHearts();
  EXPECT_EQ(state(), "Dead-Level");
  live().endings().restartSameSubLevel(RestartType::FromCheckpoint, CommonGameMode::Level);
  EXPECT_EQ(state(), "Playing-Level");
  // The revive gives back full health and keeps the heart that was gained during the run.
  EXPECT_EQ(hearts(), full + 1);

  play(1, CommonGameMode::Endless);
  loseAllHearts();
  EXPECT_EQ(state(), "Finished-Endless");
}

TEST_F(TankTest, FromTheFourthLevelOnTheRoadIsDrivenThreeTimes) {
  // Levels count from zero, so 2 is the third level, which finishes at the first end.
  play(2);
  live().reachedEnd();
  EXPECT_EQ(state(), "Finished-Level");

  play(3);
  for (const int next : {1, 2}) {
    // Some distance has to be covered first, or the check that it returns to 0 would prove
    // nothing.
    skipTo(100);
    live().reachedEnd();
    EXPECT_EQ(run().subLevel.value(), next);
    EXPECT_EQ(run().traveled(), 0);
  }
  live().reachedEnd();
  EXPECT_EQ(state(), "Finished-Level");
}

TEST_F(TankTest, TheEarningsJoinTheRolledCoinsAsTheyWereGained) {
  play();
  run().gainedSoftCurrencyDuringTheGame.set(120.5f);
  const auto data =
      createLevelFinishedRewardData(run(), {IReward::SoftCurrencyReward{30}}, Some::a(std::pair(7.f, 9.f)));
  const auto& result = std::get<LevelFinishedRewardData::EndlessRunner>(data.data);
  ASSERT_EQ(result.upgrade.left().size(), 1U);
  // 120.5 gained and 30 rolled make 150.5, which is paid out as 151 whole coins in a single
  // reward.
  EXPECT_EQ(result.upgrade.left()[0].as<IReward::SoftCurrencyReward>()->count, 151);
  EXPECT_EQ(result.best, 9);
}

TEST_F(TankTest, EveryOtherRowIsAGateRowAndTheBossEndsTheRowsOnlyInALevel) {
  play(0);
  const float every = run().backing._blocksRowEveryXTraveled;
  const float boss = run().backing.bossThreshold();
  const float range = run().rangeSee();
  // Starts a new run, skips ahead and gives the numbers of the rows that still have blocks beyond
  // that distance. Rounding to the nearest row merges the blocks of one row into one number.
  const auto blockRowsAfterSkippingTo = [every](CommonGameMode mode, float distance) {
    play(0, mode);
    skipTo(distance);
    runFrames(2);
    std::set<int> rows;
    for (const Block& block : live().blocks().all()) {
      if (!block->hasEnded() && block->position().y > distance)
        rows.insert(math::roundToInt(block->position().y / every));
    }
    return rows;
  };
  // The odd rows in view are block rows; the first two rows of the first match stay empty.
  const auto oddRowsInView = [&](float distance) {
    std::set<int> rows;
    for (int row = std::max(2, math::toInt(std::max(range, distance) / every));
         row <= math::toInt((distance + range) / every); ++row) {
      // The division rounds down, so the first row tried may lie at or behind the distance and has
      // to be dropped here.
      if (row % 2 == 1 && every * static_cast<float>(row) > distance) rows.insert(row);
    }
    return rows;
  };
  // Just before the boss distance, and far from any row, so that a row's blocks lie on one side of it.
  const float beforeBoss = boss - 1;
  ASSERT_FALSE(oddRowsInView(beforeBoss).empty()) << "the first level holds a row of blocks";
  EXPECT_EQ(blockRowsAfterSkippingTo(CommonGameMode::Level, beforeBoss), oddRowsInView(beforeBoss));
  EXPECT_EQ(blockRowsAfterSkippingTo(CommonGameMode::Endless, 96), oddRowsInView(96));
  EXPECT_EQ(blockRowsAfterSkippingTo(CommonGameMode::Endless, 1000), oddRowsInView(1000));
  std::set<int> formation;
  for (int row = 0; row < 8; ++row) {
    // The formation is eight lines, one unit apart, which end at twice the range beyond the boss
    // distance. They are turned into row numbers in the same way as the blocks, so that the two
    // sets can be compared.
    formation.insert(math::roundToInt((boss + 2 * range - static_cast<float>(row)) / every));
  }
  // One row past the boss distance the ordinary rows have ended, so any other number in the set is
  // a row too many.
  EXPECT_EQ(blockRowsAfterSkippingTo(CommonGameMode::Level, boss + every), formation)
      << "only the formation, 2 x rangeSee beyond the boss distance";
}

TEST_F(TankTest, SettingsThatTheRulesCannotTakeAreMistakes) {
  const std::string shipped = *TextFile::read(Content::defaultFolder() + "/Tank/GameData.yaml");
  const auto mistakesWith = [&](const std::string& line, const std::string& instead) {
    // Each call alters a fresh copy of the shipped text. The line has to occur in it exactly as
    // written, as replace throws when find comes up empty.
    return mistakesIn(std::string(shipped).replace(shipped.find(line), line.size(), instead));
  };
  EXPECT_THAT(mistakesWith("_roadWidth: 5", "_roadWidth: 8"),
              HasSubstr("_roadWidth: 8 is too wide for the rows of blocks (allowed: 7.5 at most)"));
  EXPECT_THAT(mistakesWith("EveryXItems: 2", "EveryXItems: 0"), HasSubstr("_upgradesRowEveryXItems"));
  EXPECT_THAT(mistakesWith("Laser: Tank/Projectiles/Laser", ""), HasSubstr("no projectile for Laser"));
}

}  // namespace

}  // namespace brisk::tank
