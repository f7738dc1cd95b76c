/*
 * Checks the rules that can be computed without loading a scene: upgrade levels and gate offers,
 * the fire schedule, barrels and damage estimate, shop prices, row patterns and which block
 * numbers are covered. The upgrade and estimate tests build their input with one helper that
 * advances fresh levels, so no level carries over from one test to another. The offers are rolled
 * from a fixed seed, while the patterns are rolled without one, so what is expected of them has to
 * hold for whatever comes up.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <set>

#include "Code/Tank/Blocks/CoveredNumbers.h"
#include "Code/Tank/Blocks/RowPatterns.h"
#include "Code/Tank/Guns/Firepower.h"
#include "Code/Tank/Guns/GunTable.h"
#include "Code/Tank/UI/PermanentUpgradesTab.h"
#include "Engine/Core/Random.h"

namespace brisk::tank {
namespace {

using enum UpgradeType;
using Gun = GunTypeUpgradeType;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Begins from fresh levels and takes the same upgrade again and again, so zero times gives the
// starting levels.
UpgradeLevels after(UpgradeType type, int times) {
  UpgradeLevels levels;
  for (int i = 0; i < times; ++i) levels.advance(type);
  return levels;
}

TEST(TankUpgradesTest, EverySystemIsCompleteAtItsTopAndThenStartsOver) {
  // Each system with the number of upgrades that completes it.
  const std::vector<std::pair<UpgradeType, int>> tops{{FrontShooters, 2}, {SideShooters, 3}, {BackSideShooters, 3},
                                                      {DroneShooters, 6}, {Shield, 3},       {Drill, 3},
                                                      {Ricoshet, 3},      {Saws, 10},        {Friend, 3}};
  for (const auto& [type, top] : tops) {
    SCOPED_TRACE(toText(type));
    // One upgrade is an equal share of the whole, such as 1/10 for Saws and 1/2 for FrontShooters.
    EXPECT_FLOAT_EQ(after(type, 1).howManyUpgradesWereDonePercentage(type, {}), 1.f / static_cast<float>(top));
    EXPECT_EQ(after(type, top).howManyUpgradesWereDonePercentage(type, {}), 1);
    // One upgrade past the top has to equal fresh levels in every field, so the system wraps
    // around and leaves nothing behind.
    EXPECT_TRUE(after(type, top + 1) == UpgradeLevels());
  }
}

TEST(TankUpgradesTest, EachGunComesFromTheGateOfItsName) {
  for (const Gun gun : enumValues<Gun>()) {
    // The gate is looked up by its text, so a new gun needs an upgrade named GunType_ followed by
    // exactly the gun's own name.
    EXPECT_EQ(after(*enumFromName<UpgradeType>("GunType_" + toText(gun)), 1).gunType, gun);
  }
}

TEST(TankUpgradesTest, GatesOfferThreeDifferentThingsThatTheTankLacks) {
  // The bounds below are counts of random rolls; the fixed seed makes them come out the same on
  // each run.
  Random::seed(1);
  std::map<UpgradeType, int> offered;
  for (int row = 0; row < 1000; ++row) {
    const auto offers = UpgradeLevels().rollOffers({.healthNow = 3, .isFirstMatch = true});
    // The set drops duplicates, so a size of 3 means that the three offers differ. It also makes
    // each count below a number of rows out of 1000.
    ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), 3U);
    for (const UpgradeType type : offers) ++offered[type];
  }
  EXPECT_GT(offered[Shield], 240);
  EXPECT_THAT(offered[GunType_Grenades], AllOf(Ge(60), Le(130)));
  // A type that was not rolled at all reads as 0 from the map and passes, since only an upper
  // bound is set for the rare ones.
  for (const UpgradeType rare : {GunType_Rifle, GunType_Laser, ExtraHealth}) EXPECT_LT(offered[rare], 12);
}

TEST(TankFireTest, MissedBurstsAreCaughtUpAndTheRestIsOwed) {
  FireSchedule schedule;
  int shots = 0;
  // Both callbacks raise the same counter, and the schedule is kept between calls, so each call
  // fires only what has come due since the one before.
  const auto fireAt = [&](float time) {
    const auto count = [&](const MainShootData&) { ++shots; };
    return schedule.attackStateMachine(time, {}, {2, 0}, count, count);
  };
  EXPECT_TRUE(fireAt(1));
  // At two shots a second they are due at 0.5 and 1, so the first call already catches up two.
  EXPECT_EQ(shots, 2);
  EXPECT_FALSE(fireAt(1));
  // By 2.7 the shots of 1.5, 2 and 2.5 are due, which brings the total from 2 to 5.
  EXPECT_TRUE(fireAt(2.7f));
  EXPECT_EQ(shots, 5);
  // The schedule keeps the time the last shot was due, not the time of the call. The 0.2 seconds
  // left over count towards the next shot; storing 2.7 would slow the fire at uneven frame times.
  EXPECT_EQ(schedule.lastMainShotAt, 2.5f);
}

TEST(TankFireTest, DronesFireFansFromBothSidesAndThenFromBehind) {
  using Shot = MainShootData;
  // Four drones with two shots each give eight barrels. The order matters here: the four with 0 as
  // their last value come first, then the same four with -2.
  const auto shots = barrelsOf(DroneShootersUpgradeType::FourDronesTwoShots);
  EXPECT_THAT(std::vector(shots.begin(), shots.end()),
              ElementsAre(Shot{15, 2, 0}, Shot{-15, 2, 0}, Shot{15, -2, 0}, Shot{-15, -2, 0}, Shot{15, 2, -2},
                          Shot{-15, 2, -2}, Shot{15, -2, -2}, Shot{-15, -2, -2}));
  EXPECT_EQ(barrelsOf(DroneShootersUpgradeType::TwoDronesThreeShots).size(), 6U);
}

TEST(TankFireTest, TheEstimateCountsEverySystem) {
  struct Case {
    UpgradeLevels levels;
    int saws;
    int friends;
    float dps;
  };
  // The estimate of a tank without upgrades is 1.9, and the others build on it. Two FrontShooters
  // or two friends make it 5.7, two saws add 3.375 for 5.275, and the rockets replace it with 0.7
  // * 1.5 * 21 = 22.05.
  const std::vector<Case> cases{
      {{}, 0, 0, 1.9f},
      {after(FrontShooters, 2), 0, 0, 3 * 1.9f},
      {after(SideShooters, 1), 0, 0, 1.9f * (1 + 2 / 1.375f)},
      {after(BackSideShooters, 2), 0, 0, 1.9f * (1 + 1 / 5.f + 1 / 6.f)},
      {after(DroneShooters, 1), 0, 0, 1.9f * 1.6f},
      {after(Drill, 1), 0, 0, 1.9f + 2.25f},
      {after(Shield, 3), 0, 0, 1.9f + 3},
      {after(GunType_Rockets, 1), 0, 0, 0.7f * 1.5f * 21},
      {after(GunType_Sniper, 1), 0, 0, 1.8f},
      {{}, 2, 0, 1.9f + 3.375f},
      {{}, 0, 2, 3 * 1.9f},
  };
  for (const Case& each : cases) {
    EXPECT_NEAR(Firepower(0, 0).dps(each.levels, each.saws, each.friends, 1.f / 60), each.dps, 0.01f);
  }
}

TEST(TankFireTest, TheSniperKeepsItsRateAndSoundFadesWithDistance) {
  const Firepower bought(2, 4);
  // With the same bought levels the minigun reaches 9 shots a second while the sniper stays at 1.
  EXPECT_EQ(bought.mainShotsPerSecond(Gun::Sniper), 1);
  EXPECT_EQ(bought.mainShotsPerSecond(Gun::Minigun), 9);
  EXPECT_EQ(bought.damage(0, Gun::Ultrasound), 2);
  // At a distance of 25 Ultrasound is down to a quarter, from 2 to 0.5, while the rifle still does
  // its full 2.
  EXPECT_EQ(bought.damage(25, Gun::Ultrasound), 0.5f);
  EXPECT_EQ(bought.damage(25, Gun::Rifle), 2);
}

TEST(TankFireTest, DamagedLevelsAreUsedWithinTheirRange) {
  constexpr int most = std::numeric_limits<int>::max();
  // Stored levels can hold any int, so those below zero have to count as zero, and the largest int
  // has to give the same estimate as 1000.
  EXPECT_EQ(Firepower(-2, -100).dps({}, 0, 0, 0), Firepower(0, 0).dps({}, 0, 0, 0));
  EXPECT_EQ(Firepower(most, most).dps({}, 0, 0, 0), Firepower(1000, 1000).dps({}, 0, 0, 0));
}

TEST(TankShopTest, PricesGrowByHalfAndSaturate) {
  constexpr int most = std::numeric_limits<int>::max();
  // The price is 200 * 1.5^level, cut to a whole number: level 4 gives 1012.5 and so 1012. Level
  // 40 would be about 2.2 billion, more than an int holds, so it stays at the largest int.
  // Negative levels cost as much as level 0.
  const std::vector<std::pair<int, int>> prices{{-5, 200}, {0, 200}, {1, 300}, {4, 1012}, {40, most}, {most, most}};
  for (const auto& [level, price] : prices) EXPECT_EQ(permanentUpgradePrice(level), price);
}

TEST(TankRowsTest, EachPatternHasItsBlocksInItsPlace) {
  struct Case {
    std::size_t blocks;
    Vector2 first;
    Vector2 last;
  };
  // Pattern 6 is left out because its number of cells is random; the rubble test covers it.
  const std::map<int, Case> cases{
      {0, {5, {-2, 0}, {2, 0}}},
      {1, {7, {-2, 0}, {2, 0}}},
      {2, {5, {-2, 1}, {2, 1}}},
      {3, {10, {0, 0}, {9, 0}}},
      {4, {4, {-3.5f, 0}, {-0.5f, -0.75f}}},
      {5, {4, {-2, 0}, {1, 0.75f}}},
      {7, {9, {-0.5f, -1}, {1.5f, 1}}},
      {8, {9, {-1.5f, -1}, {0.5f, 1}}},
      {9, {25, {-2, -2}, {2, 2}}},
  };
  for (const auto& [index, expected] : cases) {
    SCOPED_TRACE(index);
    const RowPattern row = rollRowPattern(index, 5);
    // This has to stop the test on a mismatch, as the first and last cells below cannot be read
    // from an empty row.
    ASSERT_EQ(row.cells.size(), expected.blocks);
    EXPECT_EQ(row.cells.front().position, expected.first);
    EXPECT_EQ(row.cells.back().position, expected.last);
    // Only the size of the speed is compared, so the conveyor may run either way.
    EXPECT_EQ(std::abs(row.conveyorSpeed), index == 3 ? 0.5f : 0);
  }
  // Pattern 3 grows with the road: 10 blocks on a road 5 wide, and 15 on the widest.
  EXPECT_EQ(rollRowPattern(3, widestRoad).cells.size(), 15U);
}

TEST(TankRowsTest, RubbleFillsTenToNineteenDifferentCells) {
  for (int i = 0; i < 50; ++i) {
    std::set<std::pair<float, float>> places;
    const RowPattern row = rollRowPattern(6, 5);
    for (const auto& cell : row.cells) places.emplace(cell.position.x, cell.position.y);
    // Cells at the same place would merge in the set and make it smaller than the row.
    EXPECT_EQ(places.size(), row.cells.size());
    EXPECT_THAT(places.size(), AllOf(Ge(10U), Le(19U)));
    // The set is ordered by x first, so its first and last entries hold the smallest and largest
    // x.
    EXPECT_GE(places.begin()->first, -2);
    EXPECT_LE(places.rbegin()->first, 7);
  }
}

TEST(TankNumbersTest, ANumberBehindANearerBlockOrNumberIsNotDrawn) {
  // On the screen at (x, y), and as far from the camera as down the road.
  const auto at = [](float x, float y, float distance) {
    return ShownBlock{Rect::fromCenter({x, y + 40}, {60, 30}), Rect::fromCenter({x, y}, {70, 50}), distance,
                      Vector3(x / 100, y / 100, distance)};
  };
  // Beside another in the same row, a little farther from the camera and staggered down the road by less than a block.
  const auto besideAt = [](float x, float y, float distance, float roadDistance) {
    return ShownBlock{Rect::fromCenter({x, y + 40}, {60, 30}), Rect::fromCenter({x, y}, {70, 50}), distance,
                      Vector3(x / 100, 0, roadDistance)};
  };
  // One column to the right on the road.
  const auto nextColumnAt = [&](float x, float y, float distance) {
    ShownBlock block = at(x, y, distance);
    block.position.x += 1;
    return block;
  };
  struct Case {
    const char* what;
    std::vector<ShownBlock> blocks;
    std::vector<bool> covered;
  };
  // The flags follow the order of the input, as the two cases with a far and a near row show. How
  // much overlap counts depends on the column: a far number at heights 51 to 81 is covered by a
  // near one at 25 to 55 in its own column, though they share only 4 units, while a similar graze
  // by the next column leaves the number drawn.
  const std::vector<Case> cases{
      {"side by side", {at(0, 0, 10), at(80, 0, 10)}, {false, false}},
      {"side by side, touching", {besideAt(0, 0, 10, 10), besideAt(64, -10, 10.2f, 10.5f)}, {false, false}},
      {"a far row shows through a near one", {at(0, 10, 30), at(5, 0, 20)}, {true, false}},
      {"the same, near first", {at(5, 0, 20), at(0, 10, 30)}, {false, true}},
      {"a tower, far first", {at(0, 40, 12), at(0, 20, 11), at(0, 0, 10)}, {true, true, false}},
      {"behind a block whose own number is clear", {at(0, 0, 10), at(0, 40, 9)}, {true, false}},
      {"grazed by a block of the next column, a row nearer",
       {at(0, -30, 11), nextColumnAt(62, -20, 10)},
       {false, false}},
      {"a column with a gap, whose far number only grazes the near one", {at(0, 26, 12), at(0, 0, 10)}, {true, false}},
      {"above it, clear of its body and number", {at(0, 0, 10), at(0, 100, 20)}, {false, false}},
  };
  for (const Case& each : cases) EXPECT_EQ(coveredNumbers(each.blocks), each.covered) << each.what;
}

}  // namespace

}  // namespace brisk::tank
