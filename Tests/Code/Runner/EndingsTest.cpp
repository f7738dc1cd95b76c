/*
 * Plays runs to their various ends and checks the distance, the coins paid out, the stored level
 * and the stored record. The helpers at the top return pieces of level content, which the tests
 * join with commas and hand to start(); after that play() begins a run, and driveTo() or skipTo()
 * brings it to the place of interest. The endless tests rely on the score being half the distance
 * traveled.
 */
#include "Code/Frame/RoadCoordinates.h"
#include "Engine/Render/Effects/Line.h"
#include "Tests/Code/Runner/RunnerFixture.h"

namespace brisk::runner {
namespace {

using Endless = LevelFinishedRewardData::EndlessRunner;

std::string coins(int count) { return "{_rewards: [_rewards: [SoftCurrencyReward: " + std::to_string(count) + "]]}"; }

// Takes the damage as a positive number and writes it as a negative change of health; 0 gives a
// wall that can be hit without harm. An empty `more` leaves a trailing comma, which the content
// format accepts.
std::string wall(int damage, const std::string& more = {}) {
  return "{_template: Runner/Obstacles/Wall, _destroyOnHit: true, _addToHealthValue: " + std::to_string(-damage) +
         ", " + more + "}";
}

// Returns a bare field without braces, to be joined to other level fields. The three distances are
// the lengths of successive stretches, not positions: silver begins after 10 and gold after 10 +
// 20 = 30.
std::string threeTiers() {
  return "_ending: {ThreeTierRewards: {_distanceBronze: 10, _distanceSilver: 20, _distanceGold: 30, "
         "_lineRendererBronze: Runner/Finish/Bronze, _lineRendererSilver: Runner/Finish/Silver, "
         "_lineRendererGold: Runner/Finish/Gold, _bronzeRewards: " +
         coins(100) + ", _silverRewards: " + coins(200) + ", _goldRewards: " + coins(300) + "}}";
}

// Read from the level selection and not from the running game, so it shows which level would be
// started next.
int storedLevel() { return ILevelSelection::NoSelection().levelIndex(); }

using EndingsTest = RunnerTest;

struct TierCase {
  int damage;
  // The whole payout: the tier's reward plus the 12 collected from the wall.
  float coins;
};

class TiersTest : public RunnerTest, public testing::WithParamInterface<TierCase> {};

// Beyond the map's 100, each point of health left carries the unit 0.6 further. Damage of 90
// leaves 10 health and 6 of distance, which is bronze: 100 + 12 = 112. Damage of 60 gives 24,
// which is silver, and no damage gives 60, which is gold.
TEST_P(TiersTest, TheHealthLeftPicksTheTierAndCollectedCoinsJoinIt) {
  start(1, oneGroup(wall(GetParam().damage, "_addToGainedSoftCurrency: 12")) + ", _mapLength: 100, " + threeTiers());
  play();
  driveTo(200);
  ASSERT_EQ(state(), "Finished-Level");
  EXPECT_NEAR(traveled(), 100 + 0.6 * (100 - GetParam().damage), 1);
  EXPECT_EQ(leaveForCoins(), GetParam().coins);
  EXPECT_EQ(storedLevel(), 2);
}

INSTANTIATE_TEST_SUITE_P(, TiersTest, testing::Values(TierCase{90, 112}, TierCase{60, 212}, TierCase{0, 312}));

TEST_F(EndingsTest, TheFinishLinesLieOnABentRoad) {
  start(1, "_maxRoadBendAngle: 35, " + threeTiers());
  play();
  runFrames(3);
  std::vector<float> distances;
  for (const auto line : live().run().dfg().roadTr->componentsInChildren<Line>()) {
    for (const Vector3 point : line->path()) {
      const auto place = RoadCoordinates::of(point, live().roadPoints());
      // An offset near 0 means that the point lies on the middle of the road, even where it bends.
      EXPECT_NEAR(place.offset, 0, 0.01);
      distances.push_back(std::round(place.distance));
    }
  }
  // Neighboring lines share their border, so 410 and 430 come twice.
  EXPECT_THAT(distances, testing::ElementsAre(400, 410, 410, 430, 430, 475));
}

// With no ending set, the end of the road itself must win the level, pay the 12 coins and move the
// stored level on to 2.
TEST_F(EndingsTest, WithoutTiersTheLevelIsWonWhereTheRoadRunsOut) {
  start(1, oneGroup(wall(0, "_addToGainedSoftCurrency: 12")));
  play();
  driveTo(500);
  EXPECT_EQ(health(), 100);
  skipTo(6000);
  runFrames();
  EXPECT_EQ(leaveForCoins(), 12);
  EXPECT_EQ(storedLevel(), 2);
}

// The 77 coins must vanish once the mode is endless, where 30 of distance shows as a score of 15.
TEST_F(EndingsTest, ALevelCountsItsCoinsOnScreenAndAnEndlessRunItsScore) {
  start(1, oneGroup(wall(0, "_addToGainedSoftCurrency: 77")));
  play();
  driveTo(30);
  EXPECT_THAT(UiQuery::visibleTexts(), testing::Contains("77"));
  play(CommonGameMode::Endless);
  runFrames();
  EXPECT_THAT(UiQuery::visibleTexts(), testing::AllOf(testing::Contains("15"), testing::Not(testing::Contains("77"))));
}

// Lava takes health at every step of a touch, so full health after the step back proves that it
// was passed without contact. The wall's 500 damage makes sure that the unit dies first.
TEST_F(EndingsTest, AReviveGoesBackPastEverythingWithoutTouchingIt) {
  start(1, oneGroup("{_template: Runner/Obstacles/Lava, _addToHealthValue: -1}, " + wall(500, "_offsetForwards: 30")));
  play();
  driveTo(60);
  ASSERT_EQ(state(), "Dead-Level");
  live().restartSameSubLevel(RestartType::FromCheckpoint, CommonGameMode::Level);
  for (int frame = 0; frame < 30; ++frame) {
    runFrames();
    ASSERT_GT(live().mainObjTr()->forward().x, 0.9) << "it turned after the step back";
  }
  EXPECT_EQ(state(), "Playing-Level");
  EXPECT_LT(traveled(), 6);
  EXPECT_EQ(health(), 100);
}

// The level has tiers, but an endless run ignores them: it pays its score, rounded up to whole
// coins, and the stored level stays at 1.
TEST_F(EndingsTest, AnEndlessRunThatReachesTheRoadsEndKeepsItsScoreAndItsLevel) {
  start(1, threeTiers());
  play(CommonGameMode::Endless);
  skipTo(6000);
  runFrames();
  const float score = traveled() / 2;
  EXPECT_EQ(held().mostTraveledDistance.value(), score);
  EXPECT_EQ(leaveForCoins(), std::ceil(score));
  EXPECT_EQ(storedLevel(), 1);
}

// A score of 75 replaces a best of 50 but earns no second reward, while 200 against 190 does, so
// neither the gain nor the ratio alone decides. A score of 200 leaves a best of 300 as it is.
TEST_F(EndingsTest, OnlyAClearRecordEarnsTheBonus) {
  struct Case {
    float traveled, best, newBest;
    int rewards;
  };
  start(1, "_rewardsOnBeatingBestDistance: " + coins(1));
  for (const Case& run : {Case{150, 40, 75, 2}, Case{150, 50, 75, 1}, Case{400, 190, 200, 2}, Case{400, 300, 300, 1}}) {
    held().mostTraveledDistance.set(run.best);
    play(CommonGameMode::Endless);
    skipTo(run.traveled);
    live().reachedEnd();
    // The result keeps the best from before the run, while the stored value may already be the new
    // one.
    EXPECT_EQ(result<Endless>().best, run.best);
    EXPECT_EQ(result<Endless>().upgrade.left().count(), run.rewards) << run.best;
    EXPECT_EQ(held().mostTraveledDistance.value(), run.newBest);
  }
}

}  // namespace
}  // namespace brisk::runner
