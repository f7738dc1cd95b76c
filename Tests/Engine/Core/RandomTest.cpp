/*
 * Checks that seeded draws repeat exactly and that ranges spread evenly, through both the shared
 * generator behind Random and a local one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "Engine/Core/Random.h"

namespace brisk {
namespace {

TEST(Random, ASeedGivesTheSameSequenceEverywhere) {
  Random::seed(0);
  const RandomGenerator saved = Random::state();
  EXPECT_EQ(Random::generator().nextBits(), 0xe220a839U);
  EXPECT_EQ(Random::generator().nextBits(), 0x6e789e6aU);
  Random::setState(saved);
  // The restored state replays the first draw, 0xe220a839, whose top byte is the result for 256
  // values.
  EXPECT_EQ(Random::range(0, 256), 0xe2);
}

TEST(Random, RangesAreEvenAndKeepTheirEnds) {
  RandomGenerator random(7);
  std::map<int, int> counts;
  for (int draw = 0; draw < 9000; ++draw) {
    ++counts[random.range(-1, 2)];
    ASSERT_EQ(random.range(4, 4), 4);
    ASSERT_GT(random.range(3, 0), 0);
    // INT_MAX - INT_MIN is 4294967295, which does not fit in an int.
    ASSERT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    ASSERT_NEAR(random.range(5.f, 3.f), 4, 1);
    ASSERT_LE(random.insideUnitCircle().sqrMagnitude(), 1);
  }
  // 9000 draws over three values give 3000 each on average, with a standard deviation of about 45.
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 3000, 150);
  EXPECT_EQ(counts.size(), 3);
}

}  // namespace
}  // namespace brisk
