/*
 * Puts single obstacles on the road, drives the unit into them and checks health, pace, rewards
 * and position. Content is given to start(), play() sets the run going, and the tests then wait
 * for a distance, a time or a sign of contact. Several compare the situation before and after a
 * wait, so the order of reading and running frames matters.
 */
#include "Code/Frame/RoadCoordinates.h"
#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Runner/Obstacles/GenericObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Tests/Code/Runner/RunnerFixture.h"

namespace brisk::runner {
namespace {

class ObstaclesTest : public RunnerTest {
 protected:
  // Looks up the front of the spawned list at each call, so it needs at least one obstacle on the
  // road and gives another one once the first is removed.
  static SceneObject& firstObstacle() { return live().obstacles().spawned().front().obstacle->owner(); }
};

// At level 10 the 20 damage grows to 21.06, while the 2 of speed and the 3 of hard currency count
// as written. A second touch would show in all three numbers.
TEST_F(ObstaclesTest, AVanishingOneActsOnceAndScalesWithTheLevel) {
  start(10, oneGroup("{_template: Runner/Obstacles/Crate, _destroyOnHit: true, _addToHealthValue: -20, "
                     "_addToCameraSpeed: 2, _rewardsToGive: {_rewards: [_rewards: [HardCurrencyReward: 3]]}}"));
  play();
  driveTo(30);
  EXPECT_FLOAT_EQ(health(), 100 - 21.06F);
  EXPECT_NEAR(live().pace().speed(), 10 + 2 + traveled() / 200 + 10.F / 30, 0.001);
  EXPECT_EQ(held().hardCurrency.value(), 3);
  EXPECT_TRUE(live().obstacles().spawned().empty());
}

// The first lava costs exactly 1, which leaves 99 at 28. The second costs 1 per step, about 25 in
// all. How many steps fall within it can vary a little, hence the tolerance of 2.
TEST_F(ObstaclesTest, AStayingOneActsOnEveryStepUnlessOnlyOnceAndGoesWhenFarBehind) {
  start(1, oneGroup("{_template: Runner/Obstacles/Lava, _addToHealthValue: -1, _onlyOnce: true}, "
                    "{_template: Runner/Obstacles/Lava, _addToHealthValue: -1, _offsetForwards: 20}"));
  play(CommonGameMode::Endless);
  driveTo(28);
  EXPECT_EQ(health(), 99);
  driveTo(77);
  EXPECT_NEAR(health(), 74, 2);
  // Both are still there at 77 and gone by 80: they are removed for being far behind, not for
  // having been touched.
  EXPECT_EQ(live().obstacles().spawned().size(), 2);
  driveTo(80);
  EXPECT_TRUE(live().obstacles().spawned().empty());
}

// Losing 5 at every step would soon take the speed below 0, so it is held at 0.5. Without that
// floor the unit could not get to 40.
TEST_F(ObstaclesTest, AnObstacleThatSlowsOnEveryStepOfATouchNeverStopsTheRun) {
  start(1, oneGroup("{_template: Runner/Obstacles/Lava, _addToCameraSpeed: -5}"));
  play(CommonGameMode::Endless);
  driveTo(40);
  EXPECT_GE(traveled(), 40);
  EXPECT_FLOAT_EQ(live().pace().speed(), 0.5F);
}

// The ramp lifts the unit by 3 above its resting height of 0.001. Full health at 40 shows that it
// cleared the wall, and the height that it came down again.
TEST_F(ObstaclesTest, ARampCarriesTheUnitOverAWall) {
  start(1, "_obstacles: [Runner/Rules/Easy/Ramp]");
  play();
  driveTo(22);
  EXPECT_FLOAT_EQ(live().getVerticalOffset(), 3.001F);
  driveTo(40);
  EXPECT_EQ(health(), 100);
  EXPECT_FLOAT_EQ(live().getVerticalOffset(), 0.001F);
}

TEST_F(ObstaclesTest, NothingTouchesPushesOrChasesDuringAPauseOrUnderTheConsole) {
  start(1, oneGroup("{_template: Runner/Obstacles/Bomb, _offsetForwards: 20}, {_template: Runner/Obstacles/BoostPad, "
                    "_rewardsToGive: {_rewards: [_rewards: [HardCurrencyReward: 1]]}}"));
  play();
  while (!live().pace().isPushed()) runFrames();
  // Covers the three things that must stand still: the distance for pushes, the currency for
  // touches and the first obstacle's position for the chase.
  const auto snapshot = [] { return std::tuple(traveled(), held().hardCurrency.value(), firstObstacle().position()); };
  const auto before = snapshot();

  live().setState(State::Paused{CommonGameMode::Level});
  runSeconds(1);
  EXPECT_EQ(snapshot(), before);

  // A frame run between leaving the pause and opening the console would move the unit and spoil
  // the comparison with the same snapshot.
  play();
  (*DevConsole::instance().value())->open(true);
  runSeconds(1);
  EXPECT_EQ(snapshot(), before);

  (*DevConsole::instance().value())->close();
  runFrames(3);
  // The currency grows again at once, so the unit was still on the pad all along and the
  // standstill was not just a lack of contact.
  EXPECT_GT(held().hardCurrency.value(), std::get<1>(before));
}

// The bumper vanishes on contact, yet its push goes on and keeps the camera from turning until it
// has died down.
TEST_F(ObstaclesTest, APushOutlivesItsObstacleAndThenFreesTheCamera) {
  start(1, oneGroup("{_template: Runner/Obstacles/Bumper, _destroyOnHit: true}"));
  play();
  while (live().rotateCamera()) runFrames();
  const float hitAt = traveled();
  runSeconds(1.05F);
  EXPECT_TRUE(live().rotateCamera());
  // About 10.6 of driving forwards less 24 / 2 = 12 of push backwards: the unit ends up some 1.4
  // behind the place of the hit.
  EXPECT_NEAR(traveled() - hitAt, 10.6 - 24 / 2.0, 1);
}

// The pad acts only once, so the effect has to follow the push that remains and not the contact.
TEST_F(ObstaclesTest, TheUnitSparklesForAsLongAsAPadPushesIt) {
  start(1, oneGroup("{_template: Runner/Obstacles/BoostPad, _onlyOnce: true}"));
  const auto rush = live().mainObjTr()->findChild("Rush")->component<ParticleSystem>();
  play();
  driveTo(12);
  EXPECT_FALSE(rush->isPlaying());
  driveTo(30);
  EXPECT_TRUE(rush->isPlaying());
  runSeconds(1.5F);
  EXPECT_FALSE(rush->isPlaying());
}

// The sheep must cross at right angles to the road where it stands: its offset changes, while its
// distance along the road stays within 0.5.
TEST_F(ObstaclesTest, AWandererSweepsAcrossABentRoad) {
  start(1, oneGroup("{_template: Runner/Obstacles/Sheep, _offsetForwards: 200}") + ", _maxRoadBendAngle: 35");
  play();
  runFrames();
  const auto place = [] { return RoadCoordinates::of(firstObstacle().position(), live().roadPoints()); };
  const RoadCoordinates before = place();
  // On a straight stretch, moving along a fixed world axis would pass the test as well.
  ASSERT_GT(std::abs(before.point.z), 5) << "the road is too straight to show anything";
  for (int second = 0; second < 9; ++second) {
    runSeconds(1);
    // Puts the unit back at the start every second, so that it never reaches the sheep 200 ahead.
    skipTo(0);
  }
  EXPECT_NEAR(place().offset, 4, 0.1);
  EXPECT_NEAR(place().distance, before.distance, 0.5);
}

// The new unit takes over the place on the road but brings its own initial health.
TEST_F(ObstaclesTest, ASwapKeepsThePoseAndUnlocksItsUnitForGood) {
  start(1, oneGroup("{_template: Runner/Obstacles/Gift, _destroyOnHit: true}"));
  play();
  while (live().unit().mainUnit()->id() == "comet") runFrames();
  EXPECT_NEAR(RoadCoordinates::of(live().unit().position(), live().roadPoints()).distance, traveled(), 0.5);
  EXPECT_EQ(health(), live().unit().mainUnit()->initialHealth());

  // Restarting and loading the scene again shows that the unlock and the selection were stored and
  // did not live only in the run.
  restartGame();
  Content::loadScene("Test/Scene");
  EXPECT_EQ(live().unit().mainUnit()->id(), "scoop");
  EXPECT_THAT(held().unlockedUnits.value().items(), testing::ElementsAre("comet", "scoop"));
}

// The figure may look like a unit, but it must not carry the unit's component, or searches for
// units could find it. Its collider still exists and is only disabled.
TEST_F(ObstaclesTest, ABystanderIsNoUnitAndCannotBeTouched) {
  start(1, oneGroup("{_template: Runner/Obstacles/Bystander}"));
  play();
  runFrames(2);
  EXPECT_FALSE(firstObstacle().componentInChildren<GenericMainUnit>());
  EXPECT_FALSE(firstObstacle().componentInChildren<Collider>()->enabled());
}

}  // namespace
}  // namespace brisk::runner
