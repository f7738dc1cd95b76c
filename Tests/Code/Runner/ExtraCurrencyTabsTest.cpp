/*
 * Checks the shop tabs built from extra currencies: how they are grouped, what a slot sells and
 * when it is shown. Currencies are defined as assets inside the tests and passed to tabsOf(),
 * which builds tabs against the live run; the fixture's constructor starts that run, because
 * tabsOf() reads its data and the selected unit.
 */
#include "Code/Economy/CurrencyData.h"
#include "Code/Runner/ExtraCurrencyTabs.h"
#include "Tests/Code/Runner/RunnerFixture.h"

namespace brisk::runner {
namespace {

class ExtraCurrencyTabsTest : public RunnerTest {
 protected:
  ExtraCurrencyTabsTest() { start(1); }

  // Registers the asset under its id, so that another currency's recipe can refer to it by that
  // id. The price of 50 is what the sale figures are worked out from.
  Handle<CurrencyData> currency(const std::string& id, const std::string& tab, const std::string& more = {}) {
    return define<CurrencyData>("{asset: CurrencyData, _id: " + id + ", _name_: runner.health, _shopTab_: " + tab +
                                    ", _icon: Common/Icons/Star, _priceInSoftCurrency: 50, " + more + "}",
                                id);
  }

  static ReadOnlyList<ShopTabData::Ptr> tabsOf(const ReadOnlyList<Handle<CurrencyData>>& currencies) {
    // A copy, so that the replaced currency list reaches only these tabs and not the running game.
    DataFromGameData dfg = live().run().dfg();
    dfg.extraCurrencies = currencies;
    return extraCurrencyTabs(live().run().game, dfg, live().unit().selectedUnit());
  }
};

// One unit sells for 50 / 5 = 10. Of 37 owned, a tenth is 3.7, so 3 go for 30. Of 7 it is 0.7,
// which is raised to 1. With only 0.5 owned there is no whole unit to sell, so the text is empty
// and a tap changes nothing.
TEST_F(ExtraCurrencyTabsTest, ATapSellsATenthForAFifthOfThePrice) {
  const ShopSlot slot = tabsOf({currency("wood", "runner.buy")})[0]->makeSlots().at(0);
  struct Case {
    float owned;
    std::string text;
    float left, proceeds;
  };
  for (const Case& sale :
       {Case{37, "Sell 3 for 30", 34, 30}, Case{7, "Sell 1 for 10", 6, 10}, Case{0.5F, "", 0.5F, 0}}) {
    held().extraCurrencies.set({{"wood", sale.owned}});
    // Cleared for each case, so that the balance afterwards is the proceeds of this one sale.
    held().softCurrency.set(0);
    EXPECT_EQ(slot.equipOrOpenText(sale.owned).value(), sale.text);
    slot.equipOrOpen();
    EXPECT_EQ(slot.equippedOrCount.value(), sale.left);
    EXPECT_EQ(held().softCurrency.value(), sale.proceeds);
  }
}

TEST_F(ExtraCurrencyTabsTest, TabsGroupByNameAndARecipeRevealsItsCurrency) {
  EXPECT_TRUE(tabsOf({}).empty());
  const auto tabs =
      tabsOf({currency("wood", "runner.buy"), currency("relic", "runner.sell", "_minLevel: 999"),
              currency("plank", "runner.buy", "_recipesToMakeIt: [{_requirements: [{_item: wood, _count: 2}]}]")});
  // Two names give two tabs, in the order they first appear, and the recipe for plank adds a third
  // after them.
  ASSERT_EQ(tabs.size(), 3);
  // The relic needs level 999, so its tab exists but has no slots at level 1.
  EXPECT_TRUE(tabs[1]->makeSlots().empty());
  const auto goods = tabs[0]->makeSlots();
  EXPECT_TRUE(goods.at(0).isShown.value());
  // Plank has a recipe and stays hidden until that recipe is granted; wood has none and shows from
  // the start. The slots made earlier must follow the change without being made again.
  EXPECT_FALSE(goods.at(1).isShown.value());
  tabs[2]->makeSlots().at(0).grant();
  EXPECT_TRUE(goods.at(1).isShown.value());
}

}  // namespace
}  // namespace brisk::runner
