/*
 * Checks rewards from their authored form to their effect: loading every kind from a table,
 * drawing from it, granting the result and comparing copies. Tables are loaded inside a lootbox
 * based on the fixture's Chest, so they pass through the normal content loading. Claimed rewards
 * change the holdings, and later draws take those into account.
 */
#include "Code/Economy/LootboxData.h"
#include "Engine/Assets/Register.h"
#include "Tests/Code/Economy/ItemsFixture.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Holds rewards in a scene.
struct Giver : Component {
  IReward _gift;
  RewardList _more;
  // Lists the fields that content can set and that the comparison of two copies looks at.
  AUTHORED_FIELDS(_gift, _more);
};
REGISTER_KIND(Component, Giver);

class RewardsTest : public ItemsTest {
 protected:
  // The name of the content is left out, since the tests need only the set of rewards inside.
  RewardsSet table(const std::string& yaml) {
    return define<LootboxData>("{use: Chest, _rewards: " + yaml + "}")->rewards();
  }
};

TEST_F(RewardsTest, EveryKindLoadsNamesItselfAndIsGranted) {
  startGame();
  const RewardList rewards = table(R"({_rewards: [{_rewards: [
      SoftCurrencyReward: 1.5, HardCurrencyReward: 2, ExtraCurrencyReward: {_count: 3, _currencyData: Steel},
      MainObjectReward: Car, AccessoryItemReward: Hat, TrailItemReward: Smoke, LootboxReward: Chest,
      BackgroundSpriteReward: Night, PaintSlotReward: Red]}]})")
                                 .rewards()[0]
                                 .rewards();
  std::vector<std::string> texts;
  for (const IReward& reward : rewards) {
    // Joins four texts per reward: the debug form, the short form, the name of the kind and the
    // name of the item. A hard currency reward of 2 gives "HardCurrency(2) 2 Gems Gems".
    texts.push_back(reward.asDebugString() + " " + reward.asString().value() + " " +
                    reward.getRewardTypeName(dfg()).value() + " " + reward.getRewardItemName(dfg()).value());
  }
  EXPECT_THAT(texts,
              ElementsAre("SoftCurrency(1.5) 1.5 Coins Coins", "HardCurrency(2) 2 Gems Gems", "Currency(3) x3 OK OK",
                          "MainObject(Car-Car) Car Hero Car", "AccessoryItem(Hat-hat) Hat Accessory Hat",
                          "TrailItem(Smoke-smoke) Smoke Trail Smoke", "Lootbox(Chest-chest) Chest Chest Chest",
                          "Bg(Night-night) Night Background Night", "PaintSlot(Red-red) Red Paint Red"));

  held().claimRewards(rewards, true);
  // The second claim shows the difference between the kinds. Counted ones add up, 3 + 3 Steel and
  // two chests, while an unlocked item stays in its list once.
  held().claimRewards(rewards, true);
  EXPECT_EQ(held().extraCurrencies.value()["steel"], 6);
  EXPECT_EQ(held().lootboxes.value()["chest"], 2);
  EXPECT_THAT(held().unlockedUnits.value().items(), ElementsAre("Car"));
  EXPECT_THAT(held().unlockedAccessories.value().items(), ElementsAre("hat"));
  EXPECT_THAT(held().unlockedTrails.value().items(), ElementsAre("smoke"));
  EXPECT_THAT(held().unlockedBackgrounds.value().items(), ElementsAre("night"));
  EXPECT_THAT(held().unlockedPaints.value().items(), ElementsAre("red"));
}

TEST_F(RewardsTest, ARollLeavesOutWhatIsOwnedOrAlreadyDrawn) {
  const RewardsSet set =
      table("{_minCount: 5, _maxCount: 6, _rewards: [{_rewards: [AccessoryItemReward: Hat, MainObjectReward: Car]}]}");
  // The argument repeats the roll. The table asks for at least five rewards but has only two, so
  // one roll ends at two and two rolls give four.
  EXPECT_EQ(set.rollNoDuplicates(2).size(), 4);
  EXPECT_THAT(set.rollNoDuplicates(1).items(), testing::UnorderedElementsAreArray(set.rewards()[0].rewards().items()));
  // Owning both rewards leaves nothing to draw, and the roll then gives an empty list instead of a
  // repeat.
  held().claimRewards(set.rollNoDuplicates(1), true);
  EXPECT_TRUE(set.rollNoDuplicates(1).empty());
}

// Both groups have a weight of 100, so gems should come first in half of the 2000 rolls. If each
// reward counted by itself, gems would be one of five and come first only about 400 times.
TEST_F(RewardsTest, AGroupsChanceDoesNotGrowWithItsSize) {
  const IReward::SoftCurrencyReward coins{1};
  const RewardsSet set(1, 2, {{100, {IReward::HardCurrencyReward{1}}}, {100, {coins, coins, coins, coins}}});
  int gemsFirst = 0;
  int pairs = 0;
  for (int i = 0; i < 2000; ++i) {
    const RewardList drawn = set.rollNoDuplicates(1);
    gemsFirst += drawn[0].is<IReward::HardCurrencyReward>() ? 1 : 0;
    // A roll gives one or two rewards, so this adds 1 for each pair.
    pairs += drawn.count() - 1;
  }
  // The standard deviation is about 22, so a margin of 80 leaves room for chance and still rules
  // out 400.
  EXPECT_NEAR(gemsFirst, 1000, 80);
  EXPECT_NEAR(pairs, 1000, 80);
}

TEST_F(RewardsTest, TwoCopiesHoldTheSameRewardsUntilOneIsChanged) {
  const auto giver = define<Giver>("Giver: {_gift: {LootboxReward: Chest}, _more: [SoftCurrencyReward: 5]}");
  // The change is applied to one of the two copies only, and the answer names the field in which
  // they then differ.
  const auto differenceAfter = [&giver](const std::function<void(Giver & theirs)>& change) {
    return differenceOfCopies(giver->owner(),
                              [&change](SceneObject&, SceneObject& theirs) { change(*theirs.component<Giver>()); });
  };
  EXPECT_EQ(differenceAfter([](Giver&) {}), "");
  EXPECT_THAT(differenceAfter([](Giver& theirs) { theirs._gift = IReward::SoftCurrencyReward{5}; }),
              HasSubstr("the field Giver._gift"));
  EXPECT_THAT(differenceAfter([](Giver& theirs) { theirs._more = {IReward::SoftCurrencyReward{6}}; }),
              HasSubstr("the field Giver._more"));
}

TEST_F(RewardsTest, MistakesInATableAreFound) {
  EXPECT_EQ(RewardsSet(0, -1, {}).validate(false).size(), 2);
  EXPECT_THAT(mistakesIn("{use: Chest, _rewards: {_rewards: [{_rewards: [Coins: 5]}]}}"), HasSubstr("Coins"));
  // An id without content has to give some message, whatever its wording.
  EXPECT_NE(mistakesIn("{use: Chest, _rewards: {_rewards: [{_rewards: [LootboxReward: none]}]}}"), "");
}

}  // namespace
}  // namespace brisk
