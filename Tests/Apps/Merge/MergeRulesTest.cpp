/*
 * Holds the merge game's rules to its authored content: unit progression, purchase prices, enemy
 * armies, stored levels and grids, and combat. The fixture opens the content folder before each of
 * its tests, which then reach the unit templates through one accessor, so a changed number in the
 * content can fail them just as changed code can. Combat tests build fighters from the first unit
 * of a chain, give them their own health and damage, and advance them by hand in small time steps.
 * Tests of stored values write the preferences first and then ask the game what it makes of them.
 */
#include <cmath>

#include "Code/Frame/GameData.h"
#include "Code/Lib/Persistence/StoredCollection.h"
#include "Code/Merge/Battle/Battle.h"
#include "Code/Merge/Battle/EnemyArmy.h"
#include "Code/Merge/Battle/WeightedSteps.h"
#include "Code/Merge/Grid/GridState.h"
#include "Code/Merge/MergeGameData.h"
#include "Code/Merge/Prices.h"
#include "Code/Merge/SeededDraws.h"
#include "Engine/Core/TextFile.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Tests/Support/EngineTest.h"

namespace brisk::merge {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

constexpr int largestInt = std::numeric_limits<int>::max();

class MergeRules : public EngineTest {
 protected:
  MergeRules() { Content::open(Content::defaultFolder()); }

  static const MergeGameData& game() {
    // Casting to a reference throws std::bad_cast if the loaded data is of another type, so wrong
    // content ends the test here.
    return dynamic_cast<const MergeGameData&>(Content::load<GameData>("Merge/GameData")->gameControlData());
  }

  /// A silent unit at (0, z) whose attack has long been ready.
  static Fighter fighter(Handle<MergeMainUnit> original, float z, int health, float damage) {
    const auto unit = instantiate(original, {0, 0, z}, {});
    unit->setInitialHealth(health);
    unit->setDamage(damage);
    // The sign of z picks the side: in the knockout battle the ally at -2 gets false and the enemy
    // at 2 gets true. The -100 puts the last attack far before time 0, where the tests start.
    return std::make_shared<MergeMainUnit::Init>(unit, z > 0, DamageNumberVisual::SpawnDelegate(), -100, false);
  }
  static Fighter melee(float z, int health, float damage) {
    return fighter(game().firstMeleeUnitTemplate(), z, health, damage);
  }
  static Fighter ranged(float z, int health, float damage) {
    return fighter(game().firstRangedUnitTemplate(), z, health, damage);
  }
};

TEST_F(MergeRules, RealDamageCountsTheTimeSpentWalkingAndFlying) {
  EXPECT_EQ(MergeMainUnit::calcRealDps(10, 1.2F, false), 6);
  EXPECT_EQ(MergeMainUnit::calcRealDps(10, 3.5F, true), 2.5F);
}

TEST_F(MergeRules, TheUnitsHaveTheNumbersThatTheGeneratorGives) {
  // Reads the live templates anew on each call, so calls before and after a change can be
  // compared.
  const auto numbers = [] {
    std::vector<std::tuple<int, int, int, float, float>> all;
    for (const auto unit : game().bothChains()) {
      all.emplace_back(unit->levelRequired(), unit->priceHardCurrency(), unit->initialHealth(), unit->damage(),
                       unit->attackInterval());
    }
    return all;
  };
  // This snapshot must be taken before generateProgression() runs. Taken afterwards, both sides
  // would hold generated numbers and the comparison would prove nothing. The floats are compared
  // exactly, without tolerance.
  const auto authored = numbers();
  game().generateProgression();
  EXPECT_EQ(numbers(), authored);

  std::vector<int> prices;
  for (const auto unit : game().rangedUnitTemplates()) {
    prices.push_back(unit->priceHardCurrency());
    if (unit->nextUnit()) {
      EXPECT_GT(unit->nextUnit()->value(), unit->value() * 1.6F);
    }
  }
  // The list also fixes the length of the ranged chain at twelve units.
  EXPECT_THAT(prices, ElementsAre(10, 20, 40, 65, 85, 95, 130, 140, 160, 180, 200, 210));

  // The head is about a quarter of the level's scale in damage per second, and its scale in health; each later unit
  // nearly doubles both, its nominal damage measured against what its predecessor really deals.
  const float damagePerLevel = game().armyValue(0) / (2 * MergeGameData::difficultyMultiplier.value());
  // Widens positive bounds by a hundredth of a percent, so that float rounding at a limit doesn't
  // fail the check: within(1.8F, 2) accepts about 1.79982 to 2.0002.
  const auto within = [](float low, float high) { return AllOf(Ge(low * 0.9999F), Le(high * 1.0001F)); };
  for (const UnitChain& chain : {game().meleeUnitTemplates(), game().rangedUnitTemplates()}) {
    for (int i = 0; i < chain.count(); ++i) {
      const auto unit = chain[i];
      const float health = static_cast<float>(unit->initialHealth());
      EXPECT_EQ(unit->levelRequired(), i);
      EXPECT_THAT(unit->attackInterval() - chain[0]->attackInterval(), within(-0.3F, 0.3F)) << unit->id();
      if (i == 0) {
        EXPECT_THAT(unit->dps(), within(damagePerLevel * 0.25F * 0.75F, damagePerLevel * 0.25F * 1.25F));
        // Health is a whole number, so the bounds are rounded up too. With a scale of 10, for
        // instance, 7.5 and 12.5 become 8 and 13.
        EXPECT_THAT(health, within(std::ceil(damagePerLevel * 0.75F), std::ceil(damagePerLevel * 1.25F)));
        continue;
      }
      const auto previous = chain[i - 1];
      const float previousHealth = static_cast<float>(previous->initialHealth());
      EXPECT_THAT(unit->dps() / previous->realDps(), within(1.8F, 2)) << unit->id();
      EXPECT_THAT(health, within(previousHealth * 1.8F, std::ceil(previousHealth * 2))) << unit->id();
    }
  }
}

TEST_F(MergeRules, ACycleOrARepeatedIdIsAMistakeInTheContent) {
  // Swaps the first mention of the slinger in the real game data for another unit and returns the
  // mistakes found in the result. If the file can't be read or no longer names the slinger, find()
  // gives npos and replace() throws, so the test can't pass on unchanged data.
  const auto mistakesWithRangedHead = [this](const std::string& head) {
    const std::string present = "Merge/Units/Slinger";
    std::string yaml = TextFile::read(Content::folder() + "/Merge/GameData.yaml").value_or("");
    return mistakesIn(yaml.replace(yaml.find(present), present.size(), head));
  };
  EXPECT_THAT(mistakesWithRangedHead("Merge/Units/Golem"), HasSubstr("golem"));
  // A unit that names itself as its successor is the shortest possible cycle. It has to be defined
  // before the game data that refers to it is examined.
  Content::define("Loop", "{use: Merge/Units/Seraph, MergeMainUnit: {_nextUnit: Loop}}");
  EXPECT_THAT(mistakesWithRangedHead("Loop"), HasSubstr("leads back into itself"));
}

TEST_F(MergeRules, PricesRiseWithPurchasesAndWinsAndSaturate) {
  // Eight prices serve seven levels, because an addition of 255 lifts a price exactly to that of
  // the next level: calcPrice(1, 255) and calcPrice(2, 0) are both 770.
  const std::array prices{250, 770, 1400, 2300, 3300, 4400, 5700, 7100};
  for (int l = 1; l <= 7; ++l) {
    EXPECT_EQ(calcPrice(l, 0), prices[l - 1]);
    EXPECT_EQ(calcPrice(l, 255), prices[l]);
  }
  // A negative addition and one that isn't a number both leave the base price.
  EXPECT_EQ(calcPrice(1, -5), 250);
  EXPECT_EQ(calcPrice(1, std::numeric_limits<float>::quiet_NaN()), 250);
  // An addition far beyond the range of int must end near the top of that range, not wrap round to
  // a low or negative price.
  EXPECT_GT(calcPrice(1, 1e12F), 2'000'000'000);

  EXPECT_EQ(Prices().gainedRewardRx(58.8F).value(), 182);
  PreferenceStore::instance().setFloat("merge_buyPriceAddition", 1e12F);
  // With the count already at the largest int, adding even one to it as an int would overflow.
  PreferenceStore::instance().setInt("merge_melee_units_bought", largestInt);
  EXPECT_GT(Prices().gainedRewardRx(5000).value(), largestInt / 4);
  EXPECT_GT(Prices().nextUnitRx(Prices::Kind::Melee).value(), 2'000'000'000);
}

TEST_F(MergeRules, ALevelAlwaysGivesTheSameArmyOfAboutItsValue) {
  for (const int level : {0, 7, 60}) {
    const float needed = game().armyValue(level);
    const auto choose = [&] {
      return chooseEnemyArmy(level, needed, game().meleeUnitTemplates(), game().rangedUnitTemplates());
    };
    const Arrangement army = choose();
    // Reseeding the shared generator between the two choices exposes an army that depends on it:
    // the draws may depend on the level alone.
    Random::seed(level + 99);
    const Arrangement again = choose();
    float value = 0;
    for (const auto& [cell, unit] : army) {
      EXPECT_EQ(again.get_(cell), Some::a(unit));
      EXPECT_TRUE(level > 0 || !unit.template_()->isRanged());
      value += unit.template_()->value();
    }
    // The army may overshoot the value asked for, by less than 30 percent, but never fall short of
    // it.
    EXPECT_GE(value, needed);
    EXPECT_LT(value, needed * 1.3F);
  }
}

// The enemy army's units are picked by a lookup made ahead, which must land where walking the weights would, for
// weights of any count and size: whole ones as the pools have, and fractions whose sums round.
TEST(WeightedStepsTest, APickLandsWhereTheWalkThroughTheWeightsDoes) {
  for (int seed = 0; seed < 40; ++seed) {
    SeededDraws draws(seed);
    std::vector<float> weights(1 + draws.nextStep() % 16);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      // Even seeds give whole weights of 150, 300, 450 and so on, whose sums are exact in float.
      // Odd seeds give fractions whose sums round, and the added 0.001 keeps a draw of zero from
      // making a weight of zero.
      weights[i] = seed % 2 == 0 ? 150.F * static_cast<float>(i + 1) : 0.001F + draws.next() * 1000;
    }
    const WeightedSteps steps(weights);
    // Trying every step would be slow, so a stride of 61 to 124 with a random start samples the
    // whole range.
    const std::uint32_t stride = 61 + draws.nextStep() % 64;
    for (std::uint32_t step = draws.nextStep() % stride; step < SeededDraws::steps; step += stride) {
      ASSERT_EQ(steps.pick(step), steps.walk(step)) << "seed " << seed << ", step " << step;
    }
    // Each step where the walk passes over one more weight, and those beside it, found by halving.
    for (std::size_t i = 0; i < weights.size(); ++i) {
      // Halving relies on walk() never decreasing as the step grows. It ends with the first step
      // whose pick lies beyond weight i, or with SeededDraws::steps if there is none.
      std::uint32_t below = 0;
      std::uint32_t from = SeededDraws::steps;
      while (below < from) {
        const std::uint32_t middle = below + (from - below) / 2;
        if (steps.walk(middle) > i) {
          from = middle;
        } else {
          below = middle + 1;
        }
      }
      for (const std::uint32_t step : {from - 1, from, from + 1}) {
        // Drops neighbours outside the range. If from is 0, from - 1 wraps to the largest unsigned
        // value and is dropped here as well.
        if (step < SeededDraws::steps) {
          ASSERT_EQ(steps.pick(step), steps.walk(step)) << "seed " << seed << ", step " << step;
        }
      }
    }
  }
}

TEST_F(MergeRules, ALevelStoredBeyondTheLastIsPlayedAsTheLast) {
  const int last = game().lastLevel();
  float strongest = 0;
  for (const auto unit : game().bothChains()) strongest = std::max(strongest, unit->value());
  // The last level is the first whose army value reaches that of the strongest unit times the
  // number of cells, hence the check from both sides.
  EXPECT_GE(game().armyValue(last), strongest * cellCount);
  EXPECT_LT(game().armyValue(last - 1), strongest * cellCount);

  const struct {
    Preference stored;
    int played;
  } levels[] = {
      {7, 7},
      {last, last},
      {last + 1, last},
      {"inf", last},
      {std::numeric_limits<float>::infinity(), last},
      {1e30F, last},
      {"1e300", last},
      {"4611686018427387904", last},
      {-3, 0},
  };
  for (const auto& [stored, played] : levels) {
    SCOPED_TRACE(testing::PrintToString(stored));
    // Stores the value through the setter for its own type, so levelToPlay() also meets floats and
    // strings under a key that normally holds an int. Text such as 4611686018427387904, which is 2
    // to the power of 62, doesn't fit an int at all.
    std::visit(
        [](const auto& value) {
          using Value = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Value, int>) PreferenceStore::instance().setInt("levelIdx", value);
          if constexpr (std::is_same_v<Value, float>) PreferenceStore::instance().setFloat("levelIdx", value);
          if constexpr (std::is_same_v<Value, std::string>) PreferenceStore::instance().setString("levelIdx", value);
        },
        stored);
    EXPECT_EQ(game().levelToPlay(), played);
  }
}

TEST_F(MergeRules, ADamagedArrangementKeepsWhatCanBeRead) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Raw strings let the test store keys and ids that a real grid wouldn't produce. Of the four
  // entries two are shown: the viking on its own cell, and the witch, whose key has three parts,
  // on (0, 0). The whole read logs a single error.
  StoredCollection("merge_grid_state")
      .writeEntries(Entries{{"3|2", "viking"}, {"3;2", "ogre"}, {"3|2|1", "witch"}, {"1|1", "nobody"}});
  const Arrangement read = GridState(game().bothChains()).shown().value();
  ASSERT_EQ(read.count(), 2);
  EXPECT_EQ(read[Cell(3, 2)].template_()->id(), "viking");
  EXPECT_EQ(read[Cell(0, 0)].template_()->id(), "witch");
  EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(MergeRules, AMeleeUnitWalksUntilItIsInReach) {
  const Fighters far{melee(0.6F, 10, 0)};
  const Fighters near{melee(0.59F, 10, 0)};
  const Fighter walker = melee(0, 10, 4);
  walker->update(far, 0, 0.1F);
  EXPECT_EQ(walker->state(), MergeMainUnit::State::Moving);
  // One update of 0.1 seconds moves the walker 0.19, which is 1.9 per second. A target 0.6 away is
  // still out of reach, while one at 0.59 can be struck.
  EXPECT_FLOAT_EQ(walker->position().z, 0.19F);
  EXPECT_EQ(far[0]->healthLeft().value(), 10);

  const Fighter striker = melee(0, 10, 4);
  striker->update(near, 0, 0.1F);
  striker->update(near, 0.1F, 0.1F);
  EXPECT_EQ(near[0]->healthLeft().value(), 6);
}

TEST_F(MergeRules, ADoubleKnockoutWins) {
  const Fighters allies{ranged(-2, 10, 50)};
  const Fighters enemies{ranged(2, 10, 50)};
  Battle battle(allies, enemies);
  // Either unit dies from one hit, 50 damage against 10 health, and both start equally far from
  // the middle, so they fall together. The results of these steps are ignored; the step after them
  // must still report the outcome.
  for (int step = 0; step < 40; ++step) battle.step(0, frameSeconds);
  EXPECT_EQ(battle.alliesHealthShare(), 0);
  EXPECT_EQ(battle.step(0, frameSeconds), Some::a(Battle::Outcome::Won));
}

}  // namespace

}  // namespace brisk::merge
