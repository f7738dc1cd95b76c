/*
 * Runs the shipped tank game and checks stored choices, hearts, the three drives of later levels,
 * rewards, rows of blocks and settings. Preferences are stored before load or play, because a run
 * takes them up as it starts. After that the tests push the run along with frames, skipped
 * distance or direct calls, and compare its state, hearts and blocks with fixed numbers.
 */
#include <set>

#include "Code/CommonUI/Finish/LevelFinishedRewardData.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Tanks/Run/FinishRewards.h"
#include "Code/Tanks/UI/TankHeartUI.h"
#include "Engine/Core/TextFile.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Code/Tanks/TankFixture.h"

namespace brisk::tank {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(TankTest, AStoredTankThatIsGoneGivesWayToTheCheapest) {
  stored().setString("selectedTank1", "zeppelin");
  load(1);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("zeppelin")));
  // The stored id matches no tank, so the run falls back to scout, and scout is then the only tank
  // unlocked.
  EXPECT_EQ(run().tank.value()->id(), "scout");
  EXPECT_THAT(live().garage().unlockedTanks().value().items(), ElementsAre("scout"));
}

TEST_F(TankTest, AStoredWeaponThatIsNoGunIsTheRifle) {
  using Gun = GunTypeUpgradeType;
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
  runSeconds(0.4f);
  // The check of the hit points needs at least one block, as a loop over none would pass.
  ASSERT_FALSE(live().blocks().all().empty());
  for (const Block& block : live().blocks().all()) EXPECT_GE(block->numberRx.value(), 1);
}

TEST_F(TankTest, EveryTanksColliderEndsWhereHeadOnHitsAreMeasured) {
  load();
  for (const Handle<Tank> tank : run().backing._tankTemplates) {
    const auto box = tank->collider();
    // Half the length added to the centre gives the front edge, which has to agree with the
    // constant used for head-on hits.
    EXPECT_FLOAT_EQ(box->center().y + box->size().y / 2, Tank::frontReach) << tank->id();
  }
}

TEST_F(TankTest, TheLastHeartEndsALevelWithAReviveAndAnEndlessRunForGood) {
  const auto loseAllHearts = [] {
    // Counts down from the hearts at the start, because each hit lowers the value that hearts()
    // returns.
    for (int i = hearts(); i > 0; --i) live().endings().wasDamaged();
  };
  play();
  const int full = hearts();
  give(UpgradeType::ExtraHealth);
  runFrames();
  EXPECT_EQ(run().dfg().uiParent->owner().componentsInChildren<TankHeartUI>().size(), full + 1U);
  loseAllHearts();
  // In a level the last heart leads to Dead, from which the run can go on; an endless run goes
  // straight to Finished.
  EXPECT_EQ(state(), "Dead-Level");
  live().endings().restartSameSubLevel(RestartType::FromCheckpoint, CommonGameMode::Level);
  EXPECT_EQ(state(), "Playing-Level");
  EXPECT_EQ(hearts(), full + 1);

  play(1, CommonGameMode::Endless);
  loseAllHearts();
  EXPECT_EQ(state(), "Finished-Endless");
}

TEST_F(TankTest, FromTheFourthLevelOnTheRoadIsDrivenThreeTimes) {
  play(2);
  live().reachedEnd();
  EXPECT_EQ(state(), "Finished-Level");

  play(3);
  // The first two ends only move on to the next part and put the distance back to 0; the third one
  // finishes the level.
  for (const int next : {1, 2}) {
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
  // The fraction is kept: 120.5 gained and 30 rolled give 150.5 in one reward.
  EXPECT_EQ(result.upgrade.left()[0].as<IReward::SoftCurrencyReward>()->count, 150.5f);
  EXPECT_EQ(result.best, 9);
}

TEST_F(TankTest, EveryOtherRowIsAGateRowAndTheBossEndsTheRowsOnlyInALevel) {
  const auto blocksAfterSkippingTo = [](CommonGameMode mode, float distance) {
    play(0, mode);
    skipTo(distance);
    runFrames(2);
    std::set<int> rows;
    for (const Block& block : live().blocks().all()) {
      // Rows stand 24 apart, so a block at 72 belongs to row 3. Blocks that have ended or lie
      // behind the skipped distance are left out.
      if (!block->hasEnded() && block->position().y > distance) rows.insert(math::roundToInt(block->position().y / 24));
    }
    return rows;
  };
  // Row 2, at 48, is already behind, and row 3, at 72, is the next one with blocks.
  EXPECT_THAT(blocksAfterSkippingTo(CommonGameMode::Level, 49), ElementsAre(3));
  EXPECT_THAT(blocksAfterSkippingTo(CommonGameMode::Endless, 96), ElementsAre(5));
  // Row 42, at 1008, is even and so a gate row without blocks; the next row of blocks is 43, at
  // 1032.
  EXPECT_THAT(blocksAfterSkippingTo(CommonGameMode::Endless, 1000), ElementsAre(43));
  // 168 / 24 is 7 and 175 / 24 is about 7.3, so the whole formation rounds to row 7.
  EXPECT_THAT(blocksAfterSkippingTo(CommonGameMode::Level, 96), ElementsAre(7)) << "the formation, from 168 to 175";
}

TEST_F(TankTest, SettingsThatTheRulesCannotTakeAreMistakes) {
  const std::string shipped = *TextFile::read(Content::defaultFolder() + "/Tank/GameData.yaml");
  const auto mistakesWith = [&](const std::string& line, const std::string& instead) {
    // Works on a copy, so each case has a single mistake. A line that the shipped text does not
    // hold makes replace throw.
    return mistakesIn(std::string(shipped).replace(shipped.find(line), line.size(), instead));
  };
  EXPECT_THAT(mistakesWith("_roadWidth: 5", "_roadWidth: 8"), HasSubstr("too wide"));
  EXPECT_THAT(mistakesWith("EveryXItems: 2", "EveryXItems: 0"), HasSubstr("_upgradesRowEveryXItems"));
  EXPECT_THAT(mistakesWith("Laser: Tank/Projectiles/Laser", ""), HasSubstr("no projectile for Laser"));
}

}  // namespace

}  // namespace brisk::tank
