/*
 * Checks the experience table and the offers that a player gets, without loading a scene. Applying
 * an offer changes the counts in `player`, and the next call of offer() builds the list again from
 * them, so the order of the calls within a test matters.
 */
#include "Code/TopDown/Upgrades/Experience.h"
#include "Code/TopDown/Upgrades/UpgradeOffers.h"
#include "Tests/Support/EngineTest.h"

namespace brisk::topdown {
namespace {

class UpgradesTest : public EngineTest {
 protected:
  Option<UpgradeOffer> offer(const std::string& name) const {
    for (const UpgradeOffer& each : upgradeOffers({}, player)) {
      if (each.name == name) return Some::a(each);
    }
    return None;
  }

  float healed = 0;
  UpgradeCandidate player{RxRef<UpgradeCounts>(UpgradeCounts()), 1000, 1000, [this](float by) { healed = by; }};
};

TEST_F(UpgradesTest, ExperienceFillsASaturatingTable) {
  const auto table = Experience::xpLevelsTable();
  // Each level costs a tenth more than the one before: 100, 110, 121, 133 and so on, added up.
  EXPECT_THAT(std::vector(table.begin(), table.begin() + 6), testing::ElementsAre(100, 210, 331, 464, 610, 771));
  EXPECT_LT(table[150], table[152]);
  // This is 2 to the power of 31, where the table stops growing.
  EXPECT_EQ(table[152], 2147483648.F);
  EXPECT_EQ(table.back(), table[152]);

  Experience experience;
  experience.add(99);
  EXPECT_FLOAT_EQ(experience.xpLevelProgress().value(), 0.99F);
  // 99 + 111 = 210 meets the second threshold exactly, which already counts as reached.
  experience.add(111);
  EXPECT_EQ(experience.xpLevelsLeftToClaim(), 2);
  EXPECT_EQ(experience.xpLevelProgress().value(), 0);
}

TEST_F(UpgradesTest, TakingAnOfferMakesItRarerAndRulesOutItsRivals) {
  EXPECT_EQ(upgradeOffers({}, player).count(), 28);
  // The weight halves, then drops to 0, yet the offer stays in the list.
  for (const float weight : {118.75F, 59.375F, 0.F}) {
    EXPECT_FLOAT_EQ(offer("ExtraFrontProjectile")->weight, weight);
    offer("ExtraFrontProjectile")->apply();
  }
  offer("FlyingSawsCount")->apply();
  EXPECT_TRUE(offer("FlyingSawsCount"));
  EXPECT_FALSE(offer("FlyingFireballsCount") || offer("FlyingSnowballsCount"));

  EXPECT_FALSE(offer("TurnProjectileToArrow"));
  offer("TurnProjectileToBomb")->apply();
  offer("ShieldCount")->apply();
  EXPECT_FALSE(offer("TurnProjectileToBomb"));
  // This count is a choice and not an amount: 2 stands for the bomb.
  EXPECT_EQ(countOf(player.upgradesApplied.value(), UpgradeTypeState::Projectile_Arrow0_Laser1_Bomb2), 2);
  EXPECT_EQ(countOf(player.upgradesApplied.value(), UpgradeTypeState::ShieldCount), 1);
}

TEST_F(UpgradesTest, HealIsOfferedWhenAllOfItWouldCount) {
  player.healthLeft = 851;
  // A heal gives 150. At 851 of 1000 only 149 are lacking, at 850 all of it counts.
  EXPECT_FALSE(offer("Heal"));
  player.healthLeft = 850;
  offer("Heal")->apply();
  EXPECT_FLOAT_EQ(healed, 150);
  player.healthLeft = 500;
  EXPECT_FLOAT_EQ(offer("Heal")->weight, 117.5F);
}

}  // namespace
}  // namespace brisk::topdown
