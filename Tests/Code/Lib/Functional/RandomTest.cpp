/*
 * Checks random choice in two ways: by drawing many times and comparing the set of outcomes, and
 * by feeding in fixed draws or seeds and comparing exact results. Some helpers draw from the
 * engine's global generator, others from an RNG::State passed to them. Empty input and draws past
 * the total weight are covered together with the errors they log.
 */
#include <array>
#include <set>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/Functional/Measures/Percentage.h"
#include "Code/Lib/Functional/Measures/Ranges.h"
#include "Code/Lib/Functional/RNG.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;

using RandomChoice = EngineTest;

// With 200 draws, missing one of two equally likely outcomes is practically impossible. The set
// sorts what it saw, so expectations list outcomes in ascending order.
template <class Draw>
auto outcomesOf(Draw draw) {
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

TEST_F(RandomChoice, EveryOutcomeIsReachedAndNoOther) {
  EXPECT_THAT(outcomesOf([] { return Exts::random(std::array{4, 5}); }), ElementsAre(4, 5));
  EXPECT_THAT(outcomesOf([] { return Exts::rollWeightTable(std::array{0, 2, 0}, std::identity()); }), ElementsAre(2));
  // No weight is positive here, and yet both elements can be drawn.
  EXPECT_THAT(outcomesOf([] { return Exts::randomWeighted(std::array{0, -5}, std::identity()); }), ElementsAre(-5, 0));
  EXPECT_THAT(outcomesOf([] { return RangeInt(3, 5).random(); }), ElementsAre(3, 4, 5));
  EXPECT_THAT(outcomesOf([] { return Percentage(1).roll(Random::generator()); }), ElementsAre(true));

  RNG::State rng(1);
  // Unlike random() above, randomRng leaves out the upper end.
  EXPECT_THAT(outcomesOf([&] { return RangeInt(3, 5).randomRng(rng); }), ElementsAre(3, 4));
  // The width is negative, so x spans 0 to 2 with 2 left out.
  EXPECT_THAT(outcomesOf([&] { return rng.nextPos({2, 0, -2, 1}, rng).x; }), ElementsAre(0, 1));
  EXPECT_THAT(outcomesOf([&] { return rng.pickNext(std::array{4, 5}, rng); }), ElementsAre(4, 5));
  EXPECT_THAT(outcomesOf([&] { return rng.nextBool(rng); }), ElementsAre(false, true));

  const auto shuffled = [] {
    std::string letters = "abc";
    Exts::randomSort(letters);
    return letters;
  };
  EXPECT_EQ(outcomesOf(shuffled).size(), 6U);
}

TEST_F(RandomChoice, ADrawLandsOnTheWeightsLaidEndToEnd) {
  const auto pickAt = [](float draw) {
    const auto byIndex = [](char, int index) { return index + 1; };
    return Exts::randomWeighted(std::string("abc"), byIndex, [draw](float) { return draw; });
  };
  // The weights 1, 2 and 3 give a the draws from 0 up to 1, b those up to 3 and c those up to 6; a
  // draw on a border belongs to the next element.
  EXPECT_EQ((std::string{pickAt(0.9F), pickAt(1), pickAt(2.9F), pickAt(3)}), "abbc");
  // A draw equal to the total lies past every element, so the last one is returned and an error
  // logged.
  EXPECT_EQ(pickAt(6), 'c');
  EXPECT_THAT(takeErrors(), ElementsAre("randomWeighted: should not happen"));
}

TEST_F(RandomChoice, AnEmptyListDrawsNothingOrThrows) {
  const std::vector<int> none;
  const RandomGenerator before = Random::state();
  EXPECT_EQ(Exts::randomSafe(none), None);
  EXPECT_EQ(Exts::randomWeightedSafe(none, std::identity()), None);
  // An empty list must not use up a draw, or later results for a seed would shift.
  EXPECT_EQ(Random::state(), before);
  EXPECT_THROW(Exts::random(none), std::out_of_range);
  EXPECT_THROW(Exts::rollWeightTable(none, std::identity()), std::out_of_range);
  EXPECT_THAT(takeErrors(), ElementsAre("rollWightTable: should not happen"));
}

TEST_F(RandomChoice, ACellAlwaysHasTheSameIndex) {
  // Each row holds x, y, the length and the expected index, which stays within the length for
  // negative cells too.
  const std::array<int, 4> cases[] = {{0, 0, 9, 0}, {1, 0, 4, 3},  {0, 1, 4, 1},
                                      {3, 5, 7, 4}, {-2, 7, 3, 2}, {10, -4, 5, 0}};
  for (const auto& [x, y, length, index] : cases) EXPECT_EQ(Exts::getRandomIndexInArray2D(x, y, length), index);
}

TEST_F(RandomChoice, AStateYieldsItsFixedSequence) {
  RNG::State rng(1);
  EXPECT_EQ(rng.nextInt(rng, 5, 5), 5);
  // These numbers hold for the state as the nextInt call above leaves it, so the order of the
  // lines matters.
  EXPECT_EQ(rng.nextULong(rng), 5180492295206395165U);
  EXPECT_EQ(rng.nextULong(rng), 12380297144915551517U);
}

}  // namespace
}  // namespace brisk
