#include "Engine/Render/Camera.h"
#include "Tests/Code/TopDown/RoomFixture.h"

namespace brisk::topdown {
namespace {

class RunTest : public RoomTest {
 protected:
  RunTest() { defineUnarmedHero(); }

  static void walk(Vector2 stick, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      live().steering().update(hero(), stick);
      runFrames();
    }
  }

  static int subLevel() { return live().subLevels().subLevelRx().value(); }

  const Rows rows{"######G######", "#x.........x#", "#...........#", "#.....@.....#", "#############"};
};

TEST_F(RunTest, AnyPushMovesAtFullSpeedAndSlidesAlongWalls) {
  play(rows);
  walk({0.25F, 0}, 12);
  EXPECT_NEAR(live().steering().position().x, 1, 0.001F);
  upgrade(UpgradeTypeState::MoveSpeedIncrease, 2);
  walk({-1, 0}, 10);
  EXPECT_NEAR(live().steering().position().x, 0, 0.001F);

  walk({1, -1}, 30);
  runFrames(30);
  EXPECT_NEAR(hero().position().x, 2.12F, 0.01F);
  EXPECT_NEAR(hero().position().y, 1.35F, 0.05F);
}

TEST_F(RunTest, AStepThatGrazesAPostTurnsAsideThroughTheGap) {
  const Rows walled{"######G######", "#...........#", "#...........#", "######.######",
                    "#...........#", "#.....@.....#", "#############"};
  // The gap spans x from -0.5 to 0.5; a walker of radius 0.3 fits through within 0.2 of its middle.
  struct Case {
    float startX;
    Vector2 stick;
    bool passes;
  };
  for (const Case& c :
       {Case{0.35F, Vector2::up(), true}, Case{-0.45F, Vector2::up(), true}, Case{0.4F, Vector2(-0.2F, 1), true},
        Case{0.4F, Vector2(0.2F, 1), true}, Case{0.7F, Vector2::up(), false}}) {
    SCOPED_TRACE(c.startX);
    play(walled);
    live().steering().place(hero(), {c.startX, 1.5F});
    walk(c.stick, 48);
    EXPECT_EQ(live().steering().position().y > 4.3F, c.passes) << live().steering().position().y;
  }
}

TEST_F(RunTest, OrbsAndTheGateWaitForTheLastEnemy) {
  play(rows);
  upgrade(UpgradeTypeState::ExtraXpDrops, 1);
  walk(Vector2::up(), 70);
  enemies()[0]->damage(50);
  runSeconds(2);
  EXPECT_EQ(subLevel(), 0);
  EXPECT_EQ(live().experience().currentXp(), 0);

  enemies()[0]->damage(50);
  runSeconds(0.25F);
  EXPECT_EQ(subLevel(), 1);
  EXPECT_NEAR(distance(hero().position(), {0, 1.5F}), 0, 0.001F);
  EXPECT_EQ(enemies()[0]->maxHealth(), 60);
  EXPECT_TRUE(TopDownGameLevel::currentInstance);
  EXPECT_EQ(live().arena().xpOrbs.count(), 2);

  for (Fighter* enemy : enemies()) enemy->damage(60);
  runSeconds(2);
  EXPECT_FLOAT_EQ(live().experience().currentXp(), 4 * 180);
}

TEST_F(RunTest, WhileAnUpgradeIsPickedTheViewLooksAtTheMiddleOfTheRoom) {
  play(rows);
  const Handle<Camera> gameCamera = Camera::main();
  const Vector3 middle(0, 0, 2.5F);
  for (Fighter* enemy : enemies()) enemy->damage(50);
  runSeconds(2);
  ASSERT_EQ(state(), "UpgradesWindow-Level");
  const Vector3 seen = Camera::main()->worldToViewport(middle);
  EXPECT_NEAR(seen.x, 0.5F, 0.01F);
  EXPECT_NEAR(seen.y, 0.5F, 0.01F);

  // The orbs were worth two levels.
  for (int window = 0; window < 2; ++window) {
    live().setState(ICommonGameState::Playing{CommonGameMode::Level});
    runFrames();
  }
  runSeconds(1);
  EXPECT_EQ(state(), "Playing-Level");
  EXPECT_EQ(Camera::main(), gameCamera);
}

TEST_F(RunTest, AReviveRebuildsTheRoomAndKeepsWhatWasEarned) {
  play(rows);
  runSeconds(1);
  upgrade(UpgradeTypeState::ExtraMaxHealth, 1);
  enemies()[0]->damage(50);
  hero().damage(1000);
  runFrames();
  ASSERT_EQ(state(), "Dead-Level");

  live().restartSameSubLevel(CommonGameMode::Level);
  runFrames();
  EXPECT_EQ(state(), "Playing-Level");
  EXPECT_EQ(enemies().count(), 2);
  EXPECT_NEAR(hero().healthLeft(), 180, 0.001F);
}

}  // namespace
}  // namespace brisk::topdown
