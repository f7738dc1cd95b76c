/*
 * Plays the real game in drawn rooms, frame by frame, and checks how the hero walks, when a room
 * is finished, what the camera shows and what a revival keeps. Each test calls play before it
 * touches the hero or the enemies, because live() looks up the running game. Positions have x = 0
 * in the middle of the room and y = 0 at its near edge.
 */
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Engine/Render/Camera.h"
#include "Tests/Code/TopDown/RoomFixture.h"

namespace brisk::topdown {
namespace {

class RunTest : public RoomTest {
 protected:
  // With this attack interval the hero does not shoot during a test, so enemies lose health where
  // the test calls damage. The definition has to stand before play loads the scene.
  RunTest() { defineUnarmedHero(); }

  static void walk(Vector2 stick, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      live().steering().update(hero(), stick);
      runFrames();
    }
  }

  static int subLevel() { return live().subLevels().subLevelRx().value(); }

  /// Through a room of open floor.
  static void walkToTheFarEndOf(int height) {
    Rows room(height, "#...........#");
    room.front() = "######G######";
    room[height - 2] = "#.....@...x.#";
    room.back() = "#############";
    play(room);
    // A row takes 12 frames at the basic speed, so 15 for each row reach the far wall with some to
    // spare.
    walk(Vector2::up(), 15 * height);
    runSeconds(2);
    ASSERT_GT(hero().position().y, static_cast<float>(height) - 2);
  }

  const Rows rows{"######G######", "#x.........x#", "#...........#", "#.....@.....#", "#############"};
};

TEST_F(RunTest, AnyPushMovesAtFullSpeedAndSlidesAlongWalls) {
  play(rows);
  // A quarter push covers 1 in 12 frames, as a full one would. With two speed upgrades 10 frames
  // cover the same way back, which is 1.2 times the speed.
  walk({0.25F, 0}, 12);
  EXPECT_NEAR(live().steering().position().x, 1, 0.001F);
  upgrade(UpgradeTypeState::MoveSpeedIncrease, 2);
  walk({-1, 0}, 10);
  EXPECT_NEAR(live().steering().position().x, 0, 0.001F);

  // At 0.1 a frame, 30 frames make 3, of which the diagonal gives x 3 / 1.414 = 2.12. The wall
  // soon stops the way down, and x must not lose by it.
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
    // The wall with the gap ends at y = 4, so a walker of radius 0.3 is through above 4.3. The 48
    // frames would carry it 4 units, from 1.5 to 5.5, if nothing held it up.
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

  // The list holds living enemies, so index 0 is now the second one.
  enemies()[0]->damage(50);
  runSeconds(0.25F);
  EXPECT_EQ(subLevel(), 1);
  EXPECT_NEAR(distance(hero().position(), {0, 1.5F}), 0, 0.001F);
  // The second room adds 20 to a base of 100, and 50 * 1.2 = 60.
  EXPECT_EQ(enemies()[0]->maxHealth(), 60);
  EXPECT_TRUE(TopDownGameLevel::currentInstance);
  // The orbs of the first room have come along into the second and are still to be collected.
  EXPECT_EQ(live().arena().xpOrbs.count(), 2);

  for (Fighter* enemy : enemies()) enemy->damage(60);
  runSeconds(2);
  EXPECT_FLOAT_EQ(live().experience().currentXp(), 4 * 180);
}

TEST_F(RunTest, WhileAnUpgradeIsPickedTheViewShowsTheRoomAndTheHeroClearOfTheWindow) {
  // At the middle of this room's screen, the hero would stand behind the window.
  play({"######G######", "#x.........x#", "#...........#", "#.....@.....#", "#...........#", "#############"});
  const Handle<Camera> gameCamera = Camera::main();
  for (Fighter* enemy : enemies()) enemy->damage(50);
  runSeconds(2);
  ASSERT_EQ(state(), "UpgradesWindow-Level");
  // The window covers the heights from 0.2 to 0.76 of the screen.
  const float feet = Camera::main()->worldToViewport(Exts::withY(hero().position(), 0)).y;
  EXPECT_TRUE(feet < 0.2F || feet > 0.76F) << feet;
  for (const float row : {0.F, 6.F})
    EXPECT_THAT(Camera::main()->worldToViewport({0, 0, row}).y, testing::AllOf(testing::Gt(0), testing::Lt(1)));

  // The orbs were worth two levels.
  for (int window = 0; window < 2; ++window) {
    live().setState(ICommonGameState::Playing{CommonGameMode::Level});
    runFrames();
  }
  runSeconds(1);
  EXPECT_EQ(state(), "Playing-Level");
  EXPECT_EQ(Camera::main(), gameCamera);
}

TEST_F(RunTest, AtTheFarEndOfARoomTheCameraKeepsItAllInView) {
  walkToTheFarEndOf(18);
  const Handle<Camera> view = Camera::main();
  EXPECT_NEAR(view->worldToViewport({0, 0, 18}).y, 0.68F, 0.02F);
  EXPECT_GT(view->worldToViewport({-5.5F, 0, 0.5F}).x, 0);
  EXPECT_LT(view->worldToViewport({5.5F, 0, 0.5F}).x, 1);
}

TEST_F(RunTest, InARoomTooLongForTheScreenTheCameraFollowsUntilTheFarEdgeIsBelowTheHud) {
  walkToTheFarEndOf(40);
  const Handle<Camera> view = Camera::main();
  EXPECT_NEAR(view->worldToViewport({0, 0, 40}).y, 0.86F, 0.01F);
  EXPECT_LT(view->worldToViewport(Exts::withY(hero().position(), 0)).y, 0.86F);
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
  // The revived hero has full health with the upgrade counted in: 150 * 1.2 = 180.
  EXPECT_NEAR(hero().healthLeft(), 180, 0.001F);
}

}  // namespace
}  // namespace brisk::topdown
