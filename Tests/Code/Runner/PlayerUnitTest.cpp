/*
 * Checks which unit and paint are on show and how input steers the unit. Stored choices are
 * written to held() before start() where the start has to pick them up, and the shop's temporary
 * preview is laid over them. The steering tests queue input and then run frames, because the input
 * takes effect only as frames pass.
 */
#include "Code/Economy/PaintSlot.h"
#include "Code/Frame/RoadCoordinates.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Effects/Trail.h"
#include "Tests/Code/Runner/RunnerFixture.h"

namespace brisk::runner {
namespace {

class PlayerUnitTest : public RunnerTest {
 protected:
  static float offset() { return live().horizontalOffset().value(); }
  static MainUnitPreviewData look() { return live().unit().preview().dataRx().value(); }
};

// The preview names only a unit, so the paint comes from what is equipped for that unit. It is
// never cleared here: leaving the shop alone must bring back comet, which has no paint equipped.
TEST_F(PlayerUnitTest, TheShopsPreviewCountsOnlyInTheShopAndFallsBackOnWhatIsEquipped) {
  held().equippedPaints.set({{"dune", "lime"}});
  start(1);
  live().setState(State::Shop{});
  live().unit().preview().temporary().set(Some::a(MainUnitPreviewData({.unitId = "dune"})));
  EXPECT_EQ(live().unit().mainUnit()->id(), "dune");
  EXPECT_EQ((*look()->paint)->id(), "lime");
  EXPECT_EQ(health(), 120);

  live().setState(State::MainMenu{});
  runFrames();
  EXPECT_EQ(live().unit().mainUnit()->id(), "comet");
  EXPECT_FALSE(look()->paint);
  // Inactive objects are counted too, so the previewed unit must be gone and not merely hidden.
  EXPECT_EQ(live().run().dfg().roadTr->componentsInChildren<GenericMainUnit>(Inactive::Include).size(), 1);
}

// An unknown id is reported as an error, and the first unit is used in its place.
TEST_F(PlayerUnitTest, AStoredUnitThatNoLongerExistsGivesWayToTheFirst) {
  held().unlockedUnits.set({"retired"});
  start(1);
  EXPECT_EQ(live().unit().mainUnit()->id(), "comet");
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::EndsWith("retired")));
}

TEST_F(PlayerUnitTest, TheTrailIsAsWideAsTheModelAndNarrowsWithTheHealth) {
  start(1);
  const auto unit = live().unit().mainUnit();
  unit->update(0.5F, 0);
  // At half health this makes 0.5 * 0.9 * 1.98, or about 0.89; at full health it would be twice as
  // wide.
  EXPECT_NEAR((*unit->maybeTrailRenderer())->endWidth(), 0.5 * 0.9 * 1.98, 0.03);
}

TEST_F(PlayerUnitTest, SwipesAndKeysSteerUpToTheClamp) {
  start(1);
  play();
  Input::queuePress(0, {200, 300});
  runFrames();
  Input::queueMove(0, {328, 300});
  runFrames(30);
  // The finger moved 128 pixels, which gives 128 / 960 * 15 = 2.
  EXPECT_NEAR(offset(), 128.0 / 960 * 15, 0.01);
  Input::queueRelease(0, {328, 300});
  Input::queueKey(Key::Left, true);
  // A second is long enough to go from 2 on the one side to the limit of -4.75 on the other.
  runSeconds(1);
  EXPECT_EQ(offset(), -4.75F);
}

// In this mode the finger's place counts and not its movement, so the first press, held at 270,
// has to bring the unit to the middle.
TEST_F(PlayerUnitTest, FollowSteeringReadsTheFingerAcrossABentRoad) {
  start(1, "_maxRoadBendAngle: 35, _roadSegments: 3");
  held().horizontalControlType.set(HorizontalControlType::Follow);
  play();
  skipTo(300);
  Input::queuePress(0, {270, 300});
  runSeconds(3);
  const auto unit = RoadCoordinates::of(live().unit().position(), live().roadPoints());
  // On a straight road, a reading that ignored the bend would give the same result.
  ASSERT_GT(std::abs(unit.point.z), 10) << "the road is too straight to show anything";
  EXPECT_NEAR(offset(), 0, 0.05);

  // Projecting a point of the road gives the screen position where the finger would cover it,
  // whichever way the road and the camera are turned. A point at -1.25 must bring the unit to
  // 2.375, half of its limit.
  Input::queueMove(0, {Camera::main()->worldToScreen(unit.withOffset(-1.25F)).x, 300});
  runSeconds(1);
  EXPECT_NEAR(offset(), 4.75 / 2, 0.05);
}

}  // namespace
}  // namespace brisk::runner
