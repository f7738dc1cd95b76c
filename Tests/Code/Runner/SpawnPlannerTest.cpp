/*
 * Checks which obstacle rules may spawn and where the planner puts them. Small rules written as
 * text pin down the bounds, the spacing and the end of a level, and the shipped game data is then
 * driven through whole runs. A planner keeps its cursor between calls to `plan`, so the order of
 * calls within a test matters. The last test feeds faulty game data to the content check instead.
 */
#include "Code/Frame/GameData.h"
#include "Code/Runner/Obstacles/SpawnPlanner.h"
#include "Tests/Code/Runner/RunnerFixture.h"

namespace brisk::runner {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr CommonGameMode level = CommonGameMode::Level;
constexpr CommonGameMode endless = CommonGameMode::Endless;

class SpawnPlannerTest : public RunnerTest {
 protected:
  // Each rule holds a single obstacle, so the callback of `plan` runs once for each group placed.
  // `depth` is how far forward that obstacle sits in its group.
  Handle<ObstaclesEntry> rule(const std::string& conditions, int depth = 0) {
    return define<ObstaclesEntry>(
        "{asset: ObstaclesEntry, _obstacles: [{_template: Runner/Obstacles/Cone, _offsetForwards: " +
        std::to_string(depth) + "}], " + conditions + "}");
  }

  static std::vector<float> placesPlanned(SpawnPlanner& planner, const SpawnPlanner::Moment& now) {
    std::vector<float> places;
    planner.plan(now, [&](const ObstacleData&, float cursor) { places.push_back(cursor); });
    return places;
  }
};

TEST(DifficultyWindowTest, RisesWithTheLevelOrTheDistance) {
  const auto edges = [](DifficultyWindow window) { return std::pair(window.min, window.max); };
  // In a level the distance is ignored: 900 units at level 0 still give the lowest window. In
  // endless mode the distance of 150 decides, so level 45 does not widen the window to 1.
  EXPECT_EQ(edges(DifficultyWindow::of(level, 0, 900)), std::pair(0.F, 0.25F));
  EXPECT_EQ(edges(DifficultyWindow::of(level, 15, 0)), std::pair(0.5F, 0.75F));
  EXPECT_EQ(edges(DifficultyWindow::of(level, 45, 0)), std::pair(0.5F, 1.F));
  EXPECT_EQ(edges(DifficultyWindow::of(endless, 45, 150)), std::pair(0.5F, 0.75F));
}

TEST_F(SpawnPlannerTest, EachConditionHasItsOwnKindOfBound) {
  // Level and distance bounds include their own value, so a minimum and maximum of 3 both pass at
  // level 3. Health and camera speed bounds exclude it: 0.5 fails both as minimum and as maximum.
  const ObstaclesEntry::Situation now{Some::a(3), 100, 60, 0.5F, 12, {0.25F, 0.5F}};
  // Two earlier spawns reach a limit of 2. With a forgetting distance of 50, the one at 10 lies 90
  // behind the 100 traveled and no longer counts, so the rule passes again.
  const std::vector<float> spawnedAt{10, 50};
  const std::vector<std::pair<std::string, bool>> cases{
      {"_enabled: false", false},
      {"_minLevel: 3, _maxLevel: 3, _minTraveled: 100, _maxTraveled: 100", true},
      {"_minLevel: 4", false},
      {"_maxLevel: 2", false},
      {"_maxTraveled: 99", false},
      {"_minPlayerHealthPercentage: 0.5", false},
      {"_maxPlayerHealthPercentage: 0.5", false},
      {"_minCameraSpeed: 12", false},
      {"_minCameraSpeed: 11, _maxCameraSpeed: 13, _maxPlayerHealthPercentage: 0.6", true},
      {"_difficulty: 0.6", false},
      {"_difficulty: 0.6, _useDifficulty: false", true},
      {"_limitCountPerLevel: {_count: 2}", false},
      {"_limitCountPerLevel: {_count: 2, _distanceThatNeedToPassToForget: 50}", true},
  };
  for (const auto& [conditions, passes] : cases)
    EXPECT_EQ(rule(conditions)->allows(now, spawnedAt), passes) << conditions;
}

TEST_F(SpawnPlannerTest, GroupsFollowEachOtherUpToTheLevelsEndOnly) {
  const SpawnPlanner::Settings settings{
      {rule("_useDifficulty: false", 4), rule("_useDifficulty: false", 4)}, 0, 50, 10, 5.5F};
  SpawnPlanner inLevel(settings);
  // The view reaches 0 + 35, so 20 and 30 fit and 40 does not. The next call sees up to 65 but
  // stops short of the level's end at 50, and does not repeat the earlier places.
  EXPECT_THAT(placesPlanned(inLevel, {level, 0, 35}), ElementsAre(20, 30));
  EXPECT_THAT(placesPlanned(inLevel, {level, 30, 35}), ElementsAre(40));
  SpawnPlanner withoutEnd(settings);
  EXPECT_THAT(placesPlanned(withoutEnd, {endless, 30, 35}), ElementsAre(20, 30, 40, 50, 60));
}

TEST_F(SpawnPlannerTest, CreepsWhileNoRulePassesAndNeverRepeatsARule) {
  SpawnPlanner planner({{rule("_minTraveled: 12")}, 1, 400, 10, 5});
  // The moment stays at 0 traveled, yet the rule passes on the third call, because its minimum is
  // compared with the planner's own cursor. That moves from 10 to 11 to 12, one unit for each call
  // without a match.
  EXPECT_THAT(placesPlanned(planner, {level, 0, 60}), IsEmpty());
  EXPECT_THAT(placesPlanned(planner, {level, 0, 60}), IsEmpty());
  EXPECT_THAT(placesPlanned(planner, {level, 0, 60}), ElementsAre(12));
  EXPECT_THAT(placesPlanned(planner, {level, 0, 60}), IsEmpty());
}

TEST_F(SpawnPlannerTest, TheShippedRulesNeverRunDryAndKeepTheGiftForLateLevels) {
  const auto gift = Content::load<ObstaclesEntry>("Runner/Rules/Pickups/Gift")->obstacles().front()._template;
  const auto& shipped = dynamic_cast<const GenericGame&>(Content::load<GameData>("Runner/GameData")->gameControlData());
  const auto giftsIn = [&](CommonGameMode mode, int levelIndex) {
    int gifts = 0;
    SpawnPlanner planner(
        {shipped.obstacles(), levelIndex, 400, shipped.obstacleStartingOffset(), shipped.blocksRowEveryXTraveled()});
    float last = 2 * shipped.obstacleStartingOffset();
    for (int at = 0; at < 400; ++at) {
      planner.plan({mode, static_cast<float>(at), 60, 1, 12}, [&](const ObstacleData& obstacle, float cursor) {
        gifts += obstacle._template == gift ? 1 : 0;
        // `std::exchange` stores the new cursor and returns the previous one, so this bounds the
        // gap between neighbouring groups.
        EXPECT_LT(cursor - std::exchange(last, cursor), 40);
      });
    }
    EXPECT_GT(last, 360);
    return gifts;
  };
  int lateGifts = 0;
  for (int round = 0; round < 60; ++round) {
    // Level indices 0 to 8 and endless runs must give no gift at all; from index 9 on, 60 runs
    // must give a few.
    EXPECT_EQ(giftsIn(level, round % 9) + giftsIn(endless, round), 0);
    lateGifts += giftsIn(level, 9 + round);
  }
  EXPECT_GT(lateGifts, 0);
  EXPECT_LT(lateGifts, 15);
}

TEST_F(SpawnPlannerTest, ContentThatWouldHangOrCrashIsRefused) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"_unitTemplates: []", "at least one unit"},
      {"_unitTemplates: [Runner/Units/Dune, Runner/Units/Dune]", "two units have the id dune"},
      {"_roadSegments: 1", "_roadSegments"},
      {"_mapLength: 0", "_mapLength"},
      {"_obstacles: [{_enabled: true}]", "_obstacles"},
      {oneGroup("{_template: Runner/Obstacles/Cone, _offsetForwards: -50}"), "further ahead"},
  };
  for (const auto& [fields, complaint] : cases) {
    // `gameDataWith` fills in the fields that a case does not name, so the complaint comes from
    // the one field under test.
    EXPECT_THAT(mistakesIn(gameDataWith(fields)), HasSubstr(complaint));
  }
}

}  // namespace
}  // namespace brisk::runner
