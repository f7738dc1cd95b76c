/*
 * Checks fights on a running level: shots, collisions, gates, friends, sounds and the boss. A test
 * starts a level with `play`, often places blocks by hand at known offsets from the tank, then
 * lets some frames pass and reads the blocks' numbers, the hearts or the upgrade counts. Blocks
 * start at 1000 unless a test gives a number, which is enough to outlast a few shots and show the
 * damage. Boss tests jump along the road with `skipTo`, to places measured from the boss
 * threshold.
 */
#include "Code/Tank/Guns/GunTable.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Code/Tank/TankFixture.h"

namespace brisk::tank {
namespace {

using enum UpgradeType;
using Gun = GunTypeUpgradeType;

class TankCombatTest : public TankTest {
 protected:
  /// The tank's own gun is silent for the first half second.
  static void shoot(Gun gun, Vector2 from, Vector2 direction = {0, 1}) {
    live().projectiles().spawnProjectiles(from, direction, Some::a(gun));
  }

  static int voicesOf(const std::string& id) {
    int voices = 0;
    for (const auto root : Scene::roots()) {
      for (const auto source : root->componentsInChildren<SoundSource>()) {
        voices += source->isPlaying() && source->clip() == Content::load<SoundClip>(id) ? 1 : 0;
      }
    }
    return voices;
  }

  static auto debrisCount() {
    return std::count_if(Scene::roots().begin(), Scene::roots().end(),
                         [](auto root) { return root->name() == "Debris"; });
  }

  static std::vector<Handle<SceneObject>> onRoad(const std::string& name) {
    // Handles become empty when their object is destroyed, so a test can keep the result and see
    // later what has gone.
    std::vector<Handle<SceneObject>> found;
    for (SceneObject* child : run().dfg().roadTr->children()) {
      if (child->name() == name) found.emplace_back(child);
    }
    return found;
  }
};

TEST_F(TankCombatTest, EachGunDestroysABlockAndEarnsCoins) {
  play();
  // Keeps the tank from driving into the block, so that the shots have to destroy it.
  run().dfg().cameraSpeed.set(0);
  for (const Gun gun : enumValues<Gun>()) {
    SCOPED_TRACE(toText(gun));
    const float earned = run().gainedSoftCurrencyDuringTheGame.value();
    give(gunOf(gun).upgrade);
    const Block block = blockAhead(0, 1.5f, 2);
    for (int frame = 0; frame < 300 && !block->hasEnded(); ++frame) runFrames();
    EXPECT_LE(block->numberRx.value(), 0);
    EXPECT_TRUE(block->hasEnded());
    EXPECT_GT(run().gainedSoftCurrencyDuringTheGame.value(), earned);
  }
}

// The rifle takes 1 from the first block and nothing from the one behind. The laser must then
// reach the one behind without touching the one beside.
TEST_F(TankCombatTest, ABulletStopsAtTheFirstBlockALaserPiercesAndARocketHurtsTheNeighbours) {
  play();
  const Block first = blockAhead(0, 4);
  const Block beside = blockAhead(1, 4);
  const Block behind = blockAhead(0, 8);
  shoot(Gun::Rifle, {0, 2});
  runFrames(5);
  EXPECT_EQ(first->numberRx.value(), 999);
  EXPECT_EQ(behind->numberRx.value(), 1000);

  shoot(Gun::Laser, {0, 2});
  runFrames(5);
  EXPECT_LT(behind->numberRx.value(), 1000);
  EXPECT_EQ(beside->numberRx.value(), 1000);

  // The earlier shots have already hurt this block, so the rocket's damage is measured from here.
  const float before = first->numberRx.value();
  shoot(Gun::Rockets, {0, 2});
  runFrames(8);
  EXPECT_GT(before - first->numberRx.value(), 2 * 1.5f) << "a rocket hits once for every report";
  EXPECT_LT(beside->numberRx.value(), 1000);
  EXPECT_EQ(live().projectiles().flyingCount(), 0);
}

// The wave starts at 2 and is spread out by the time it reaches 6: its end hits the block at x 2,
// and the middle one at x 0 is spared. At 3 it is still narrow enough to hit a block straight
// ahead.
TEST_F(TankCombatTest, UltrasoundHitsWithTheTwoEndsOfItsWave) {
  play();
  run().dfg().cameraSpeed.set(0);
  give(GunType_Ultrasound);
  const Block pointBlank = blockAhead(0, 3);
  const Block between = blockAhead(0, 6);
  const Block atItsEnd = blockAhead(2, 6);
  shoot(Gun::Ultrasound, {0, 2});
  runFrames(20);
  EXPECT_LT(pointBlank->numberRx.value(), 1000);
  EXPECT_LT(atItsEnd->numberRx.value(), 1000);
  EXPECT_EQ(between->numberRx.value(), 1000);
}

TEST_F(TankCombatTest, ShotsEndAtTheWallUnlessTheyMayBounce) {
  play();
  const auto survivesTheWall = [](Gun gun) {
    // Compared with the count before the shot, because a grenade from an earlier call may still be
    // flying.
    const int before = live().projectiles().flyingCount();
    shoot(gun, {2.4f, 5}, {1, 0});
    runFrames(3);
    return live().projectiles().flyingCount() > before;
  };
  EXPECT_FALSE(survivesTheWall(Gun::Rifle));
  EXPECT_TRUE(survivesTheWall(Gun::Grenades));
  give(Ricoshet);
  EXPECT_TRUE(survivesTheWall(Gun::Rifle));
  runFrames(6);
  EXPECT_EQ(live().projectiles().flyingCount(), 1) << "the bullet has no bounce left for the other wall";
}

// The blocks at -0.5 and 0.5 are rammed together, and one shield pays for both. The next block
// meets no shield and costs a heart and the way back to the checkpoint.
TEST_F(TankCombatTest, RammingTwoBlocksCostsOneHitAndTheShieldPaysFirst) {
  play();
  const int full = hearts();
  give(Shield);
  const Block left = blockAhead(-0.5f, 2);
  const Block right = blockAhead(0.5f, 2);
  runSeconds(0.5f);
  EXPECT_TRUE(left->hasEnded() && right->hasEnded());
  EXPECT_EQ(run().levels.shieldCount, ShieldUpgradeType::Zero);
  EXPECT_EQ(hearts(), full);

  blockAhead(0, 2);
  runFrames(20);
  EXPECT_EQ(hearts(), full - 1);
  EXPECT_LT(run().traveled(), 2) << "back to the checkpoint";
}

// The block at 0.6 touches the tank's side and pushes it to -0.3. The one 0.7 ahead would be a ram
// in the same frame, but the scrape takes precedence, so no heart is lost.
TEST_F(TankCombatTest, AScrapePushesTheTankAsideAndCancelsAHeadOnHit) {
  play();
  const int full = hearts();
  runFrames(30);
  const Block side = blockAhead(0.6f, 0);
  const Block front = blockAhead(0, 0.7f);
  runFrames();
  EXPECT_NEAR(live().horizontalOffset().value(), -0.3f, 1e-4f);
  EXPECT_EQ(hearts(), full);
  EXPECT_FALSE(side->hasEnded() || front->hasEnded());
}

// At 0.9 the tank is on the side of the two health gates. Gaining one heart and not two shows that
// a single gate was taken.
TEST_F(TankCombatTest, OneGateOfARowIsTakenAndTheRowGoes) {
  play();
  const int full = hearts();
  live().horizontalOffset().set(0.9f);
  live().upgrades().spawnUpgradesGates({Drill, ExtraHealth, ExtraHealth}, {0, 3});
  runSeconds(1);
  EXPECT_EQ(hearts(), full + 1);
  EXPECT_EQ(run().levels.drillCount, DrillUpgradeType::Zero);
  // Rows farther on may remain; the one placed at 3 may not.
  for (const auto row : onRoad("Row")) EXPECT_GT(row->position().z, 3);
}

// A block left 11 behind the tank ends by itself, and `reachedEnd` clears the one ahead, both
// without a sound. The block of strength 1 then bursts from 1 damage, and the rammed one adds the
// second voice.
TEST_F(TankCombatTest, OnlyABlockThatIsShotOrRammedIsHeard) {
  const std::string burst = "Tank/Sounds/BlockBurst";
  play(3);
  const Block passed = blockAhead(2, -11);
  blockAhead(2, 8);
  runFrames(2);
  live().reachedEnd();
  runFrames(2);
  EXPECT_TRUE(passed->hasEnded());
  EXPECT_EQ(voicesOf(burst), 0);

  live().blocks().damage(*blockAhead(2, 8, 1), 1);
  runFrames(3);
  EXPECT_EQ(voicesOf(burst), 1);
  EXPECT_EQ(debrisCount(), 1);

  blockAhead(0, 1);
  runFrames(8);
  EXPECT_EQ(voicesOf(burst), 2);
  EXPECT_EQ(debrisCount(), 1);
}

// Three saw upgrades give six saws, 1.8 from the tank, which share one voice. In 20 frames the
// drill must take more than 19 * 0.25 = 4.75 from its block.
TEST_F(TankCombatTest, SawsAndTheDrillGrindWithOneVoiceEach) {
  play();
  run().dfg().cameraSpeed.set(0);
  give(Saws, 3);
  give(Drill);
  const Block left = blockAhead(-2, 0);
  const Block right = blockAhead(2, 0);
  const Block drilled = blockAhead(0, 1);
  runFrames(20);
  ASSERT_EQ(onRoad("Saw").size(), 6U);
  EXPECT_NEAR(distance(onRoad("Saw")[0]->position().xz(), run().tankPosition().xz()), 1.8f, 1e-3f);
  EXPECT_LT(left->numberRx.value(), 1000);
  EXPECT_LT(right->numberRx.value(), 1000);
  EXPECT_LT(drilled->numberRx.value(), 1000 - 19 * 0.25f);
  EXPECT_EQ(voicesOf("Tank/Sounds/Saw"), 1);
  EXPECT_EQ(voicesOf("Tank/Sounds/Drill"), 1);

  give(Saws, 8);
  runFrames(2);
  EXPECT_TRUE(onRoad("Saw").empty());
}

TEST_F(TankCombatTest, AFriendSteersAroundABlockAndIsLostInACrashWhileTheOthersDriveOn) {
  play();
  // Lets the tank survive the block at 7, so that the test is about the friends alone.
  run().invincibility.set(true);
  give(Friend, 2);
  blockAhead(0, 7);
  runSeconds(1.6f);
  const auto friends = onRoad("Friend");
  ASSERT_EQ(friends.size(), 2U);

  // Puts one friend 2.4 to the side of the other, so that the new block lands on it alone. The
  // step goes towards the opposite side of the road.
  friends[0]->setPosition(friends[1]->position() + Vector3(friends[1]->position().x > 0 ? -2.4f : 2.4f, 0, 0));
  const Block block = live().blocks().spawnBlock(friends[0]->position().xz(), 1000);
  const float otherWasAt = friends[1]->position().z;
  runFrames();
  EXPECT_TRUE(block->hasEnded());
  EXPECT_FALSE(friends[0]);
  EXPECT_GT(friends[1]->position().z, otherWasAt);
  EXPECT_EQ(run().levels.friendCount, FriendUpgradeType::One);
}

TEST_F(TankCombatTest, TheFormationWaitsThenKeepsPaceAndLetsItsStrongestBlockGoFirst) {
  play(0);
  run().invincibility.set(true);
  const float boss = run().backing.bossThreshold();
  // To the last rows, whose gates the tank may take on the way, until the estimate that the boss reads has caught up.
  skipTo(boss - 1);
  runFrames(20);
  // The blocks of the rows, kept so that those spawned later can be told apart as the formation.
  const std::vector<Block> rows = live().blocks().all();
  skipTo(boss + run().rangeSee());
  runFrames(2);
  const float dps = live().dps();
  std::vector<Block> formation = live().blocks().all();
  std::erase_if(formation, [&](const Block& block) {
    return block->hasEnded() || std::find(rows.begin(), rows.end(), block) != rows.end();
  });
  ASSERT_EQ(formation.size(), 32U);
  const auto pacing = [&] {
    return std::count_if(formation.begin(), formation.end(),
                         [](const Block& block) { return block->moveVector.y == run().cameraSpeed(); });
  };
  runSeconds(1.1f);
  EXPECT_EQ(pacing(), 0);

  skipTo(boss + run().rangeSee() * 4 / 3 + 1);
  runFrames(2);
  EXPECT_EQ(pacing(), 31);
  // With 31 of 32 blocks at the camera's speed, one is left standing still. Its number must exceed
  // 12 times the `dps` read before.
  const auto letGo =
      *std::find_if(formation.begin(), formation.end(), [](const Block& block) { return block->moveVector.y == 0; });
  EXPECT_GT(letGo->numberRx.value(), 12 * dps);
}

// Setting the numbers to 0 beats the boss without a shot. The second half finishes the level
// through `reachedEnd` and does hear the clip, which shows that the silence before was real and
// not a wrong clip name.
TEST_F(TankCombatTest, ABeatenBossFinishesTheLevelWithoutTheFanfareOfTheRoadsEnd) {
  const std::string fanfare = "Common/Sounds/Win";
  play(0);
  skipTo(run().backing.bossThreshold() + 1);
  runFrames(2);
  ASSERT_FALSE(live().blocks().all().empty());
  for (const Block& block : live().blocks().all()) block->numberRx.set(0);
  runFrames(3);
  EXPECT_EQ(state(), "Finished-Level");
  EXPECT_EQ(voicesOf(fanfare), 0);

  play(0);
  live().reachedEnd();
  runFrames();
  EXPECT_EQ(state(), "Finished-Level");
  EXPECT_EQ(voicesOf(fanfare), 1);
}

// The scale tells the two phases apart: above 0.5 the banner strikes, below it waits in the
// corner. The same scale right after a pause shows that it did not strike again.
TEST_F(TankCombatTest, TheBossBannerStrikesOnceAndLaterWaitsInItsCorner) {
  play(0);
  run().invincibility.set(true);
  const Handle<SceneObject> banner = Scene::find("BossBanner");
  skipTo(run().backing.bossThreshold() + run().rangeSee() + 1);
  runSeconds(0.2f);
  ASSERT_TRUE(banner->isActiveInScene());
  EXPECT_GT(banner->localScale().x, 0.5f) << "striking in the middle";
  runSeconds(2);
  const Vector3 corner = banner->localScale();
  EXPECT_LT(corner.x, 0.5f);

  live().setState(State::Paused{CommonGameMode::Level});
  runFrames();
  EXPECT_FALSE(banner->isActiveInScene());
  live().setState(State::Playing{CommonGameMode::Level});
  runFrames(2);
  EXPECT_TRUE(banner->isActiveInScene());
  EXPECT_EQ(banner->localScale(), corner);
}

TEST_F(TankCombatTest, TheDroppersShadowsAndBlocksEndWithTheSubLevel) {
  // A start may bring another boss, so the level is started again until it is the dropper.
  do {
    play(3);
  } while (live().boss().bossType() != BossType::Dropper);
  run().invincibility.set(true);
  skipTo(run().backing.bossThreshold() + 1);
  runSeconds(8);
  EXPECT_FALSE(onRoad("DropMark").empty());
  live().reachedEnd();
  live().setState(State::Paused{CommonGameMode::Level});
  runFrames();
  EXPECT_TRUE(onRoad("DropMark").empty());
  EXPECT_TRUE(onRoad("Block").empty());
  EXPECT_EQ(live().projectiles().flyingCount(), 0);
}

// At such a level the road would flood if the drops kept growing with it. After one second, blocks
// and marks together may number 450 at most.
TEST_F(TankCombatTest, ADropperFarBeyondPlayDropsNoMoreThanOnceItsScheduleStopsGrowing) {
  do {
    play(1'000'000);
  } while (live().boss().bossType() != BossType::Dropper);
  run().invincibility.set(true);
  skipTo(run().backing.bossThreshold() + 1);
  runSeconds(1);
  EXPECT_LE(onRoad("Block").size() + onRoad("DropMark").size(), 450U);
}

}  // namespace

}  // namespace brisk::tank
