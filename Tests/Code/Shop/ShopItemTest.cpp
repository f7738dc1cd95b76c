/*
 * Checks how a shop card behaves from selection through purchase to equipping, with made-up wares
 * as the goods. A test describes a tab with `tabOf` or `countingTabOf`, opens the shop with it,
 * then clicks by name and reads the cards, the shared buttons, the balance and the preview. The
 * tab's actions only write to the ware's own values or to `used`, so a test can also change a
 * value from outside and see the open screen follow. The balance starts at 500 coins.
 */
#include "Engine/Core/Calendar.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/UiQuery.h"
#include "Tests/Code/Shop/ShopFixture.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A slot whose every value the test can set.
struct Ware {
  std::string id;
  int price = 100;
  int level = 0;
  // Copies of a ware share this value, `count` and `shown`, so a test can keep one copy, give
  // another to the tab and still steer the card.
  RxRef<bool> bought{false};
  RxRef<float> count{0};
  RxRef<bool> shown{true};
  bool hasUnit = true;
};

class ShopItemTest : public ShopFixture {
 protected:
  ShopItemTest() { startGame(); }

  /// The mode lists no units, so this tab is the first.
  ShopTabDescription<Ware> tabOf(const ReadOnlyList<Ware>& wares) {
    // `count` serves here as the equipped flag, with 1 for worn. `equipOrOpen` gets no ware when
    // an item is taken off. It leaves `count` alone, so a test that needs a worn item sets it by
    // hand.
    return {
        .slots = wares,
        .tabName = RxVal::a("Wares"),
        .getId = &Ware::id,
        .getIsEquippedOrCount = &Ware::count,
        .priceSoftCurrency = [](const Ware& ware) { return RxVal::a(ware.price); },
        .getIsBought = &Ware::bought,
        .toMainUnitTpl = [](const Ware& ware, auto) { return MainUnitPreviewData({.unitId = ware.id}); },
        .getSpriteIcon = forEverySlot(Handle<Sprite>()),
        .getSpritePriceIcon = forEverySlot(Handle<Sprite>()),
        .getName = [](const Ware& ware) { return RxVal::a(ware.id); },
        .equipOrOpen = [this](const Option<Ware>& ware) { used.push_back(ware ? ware->id : "nothing"); },
        .findUnitForPreview = [this](const Ware& ware) { return Some::opt(ware.hasUnit, model); },
        .getEquipOrOpenText = [](const Ware& ware, float) { return RxVal::a("Use " + ware.id); },
        .levelRequired = &Ware::level,
        .getBuyText = forEverySlot(RxVal::a("Buy")),
        .customBuyAction = [](const Ware& ware) { ware.bought.set(true); },
        .adsManager = &ads,
        .showRx = &Ware::shown,
        .tabId = "Wares",
    };
  }

  // Turns `count` into a stock: buying adds one and leaves `bought` false, so the same ware can be
  // bought again.
  ShopTabDescription<Ware> countingTabOf(const ReadOnlyList<Ware>& wares) {
    ShopTabDescription<Ware> tab = tabOf(wares);
    tab.showCount = Some::a(CountText([](float count) { return RxVal::a(format("{0} left", count)); }));
    tab.customBuyAction = [](const Ware& ware) { ware.count.set(ware.count.value() + 1); };
    return tab;
  }

  void sell(const ShopTabDescription<Ware>& tab, int level = 0) { openShop(level, {ShopTabData::a(tab)}); }
  bool hasBadge(const std::string& id) const { return card(id)->notification()->active(); }

  // Initialised before the constructor's body, so the unit is defined by the time `startGame`
  // runs.
  Handle<IMainUnitData> model = defineUnit("Model");
  Names used;
};

// The player has level 4. `cheap` and `alike` both cost 100 and keep their listed order. `late`
// costs only 10 but needs level 5, so it comes after the 1260 of `dear`, and `secret` is last at a
// price of 1 because it is not shown yet. `unfit` has no unit to preview it on and gets no card.
TEST_F(ShopItemTest, OwnedItemsComeFirstThenByShownLevelAndPrice) {
  const Ware secret{.id = "secret", .price = 1, .shown = RxRef(false)};
  sell(tabOf({secret,
              {.id = "late", .price = 10, .level = 5},
              {.id = "dear", .price = 1260},
              {.id = "cheap"},
              {.id = "alike"},
              {.id = "unfit", .hasUnit = false},
              {.id = "owned", .price = 50, .bought = RxRef(true)},
              {.id = "ownedLate", .level = 9, .bought = RxRef(true)}}),
       4);
  EXPECT_THAT(shown<ShopItemUI>(), ElementsAre("ownedLate", "owned", "cheap", "alike", "dear", "late", "secret"));
  EXPECT_EQ(card("dear")->priceText()->text(), "1.3K");
  EXPECT_EQ(card("dear")->icon()->color(), Color(1, 0, 1));
  EXPECT_EQ(card("late")->levelReqText()->text(), "Beat level 5");
  EXPECT_EQ(card("secret")->levelReqText()->text(), "");
  EXPECT_EQ(card("ownedLate")->hidden().currentState(), Some::a(false));

  // Taps on a hidden or a locked card leave the selection where it was.
  click({"secret", "late"});
  EXPECT_EQ((*preview.value())->unitId, "owned");
  secret.shown.set(true);
  EXPECT_EQ(shown<ShopItemUI>().front(), "secret");
  EXPECT_EQ(card("secret")->hidden().currentState(), Some::a(false));
}

// The first tap on `hat` selects it; the second tap and the button both fail to buy, as 299 coins
// are one short of 300.
TEST_F(ShopItemTest, TapsSelectThenBuyThenEquipThenUnequip) {
  const Ware hat{.id = "hat", .price = 300};
  sell(tabOf({{.id = "cap"}, hat}));
  held().softCurrency.set(299);
  click({"hat", "hat", "Buy"});
  EXPECT_FALSE(hat.bought.value());
  EXPECT_EQ(card("hat")->priceText()->color(), Color(1, 0.22F, 0.18F));

  held().softCurrency.set(300);
  EXPECT_EQ(card("hat")->priceText()->color(), Color(0.17F, 0.91F, 0.16F));
  // Still selected, so one tap buys it. The purchase marks the item as seen, which is why it gets
  // no badge.
  click({"hat"});
  EXPECT_EQ(coins(), 0);
  EXPECT_THAT(shown<ShopItemUI>(), ElementsAre("hat", "cap"));
  EXPECT_FALSE(hasBadge("hat"));
  EXPECT_THAT(held().notificationSeen.value(), ElementsAre("hat"));

  held().softCurrency.set(1000);
  // For an owned item the buy button takes no coins and the tap equips. Once `count` says that it
  // is worn, the equip button takes it off.
  click({"Buy", "hat"});
  hat.count.set(1);
  click({"Equip"});
  EXPECT_EQ(coins(), 1000);
  EXPECT_THAT(used, ElementsAre("hat", "nothing"));
}

// A price of 0 means that coins cannot buy the item, so the test sets `bought` itself. The two
// clicks after that leave a single entry in `used`.
TEST_F(ShopItemTest, AFreeItemIsNeverBoughtAndOnlyItsCardEquipsIt) {
  const Ware gift{.id = "gift", .price = 0};
  sell(tabOf({gift}));
  click({"gift", "Buy"});
  EXPECT_FALSE(gift.bought.value());
  EXPECT_EQ(card("gift")->priceText()->text(), "");

  gift.bought.set(true);
  click({"Equip", "gift"});
  EXPECT_THAT(used, ElementsAre("gift"));
}

// Each tab has one item, which is selected for lack of another: `late` needs level 3 at level 0,
// and `secret` is not shown. The preview works, but the clicks must take no coins and start no ad.
TEST_F(ShopItemTest, ALockedFirstItemIsSelectedButCannotBeHad) {
  const Ware late{.id = "late", .level = 3};
  const Ware secret{.id = "secret", .shown = RxRef(false)};
  auto second = countingTabOf({secret});
  second.tabId = "Second";
  openShop(0, {ShopTabData::a(tabOf({late})), ShopTabData::a(second)});

  for (const auto& [tab, id] : {std::pair("Wares", "late"), std::pair("Second", "secret")}) {
    click({tab});
    EXPECT_EQ((*preview.value())->unitId, id);
    EXPECT_FALSE(isEnabled("Buy"));
    EXPECT_FALSE(isEnabled("Watch"));
    click({id, "Buy", "Watch"});
  }
  EXPECT_EQ(coins(), 500);
  EXPECT_THAT(ads.purposes, IsEmpty());

  secret.shown.set(true);
  runFrames();
  EXPECT_TRUE(isEnabled("Buy") && isEnabled("Watch"));
}

// `dear` costs 5000, too much for the 500 coins and for an ad, and the other two items are owned,
// so neither button is enabled in any step. Returning to `Wares` must select `dear` again, because
// a tab keeps its own selection. The tab without slots gets no button.
TEST_F(ShopItemTest, TheSharedControlsFollowTheSelectionInEitherDirection) {
  auto wide = tabOf({{.id = "other", .bought = RxRef(true)}});
  wide.tabId = "Wide";
  wide.itemWidthMultiplier = 2;
  openShop(0, {ShopTabData::a(tabOf({{.id = "owned", .bought = RxRef(true)}, {.id = "dear", .price = 5000}})),
               ShopTabData::a(tabOf({})), ShopTabData::a(wide)});
  EXPECT_THAT(shown<ShopTabUI>(), ElementsAre("Wares", "Wide", "Coins"));
  const float cellWidth = find<GridLayout>("Items")->cellSize().x;

  const std::vector<std::array<std::string, 3>> steps{
      {"dear", "dear", ""}, {"Wide", "other", "Use other"}, {"Wares", "dear", ""}, {"owned", "owned", "Use owned"}};
  for (const auto& [button, previewed, equipLabel] : steps) {
    click({button});
    EXPECT_EQ((*preview.value())->unitId, previewed);
    EXPECT_EQ(labelOf("Equip"), equipLabel);
    EXPECT_EQ(labelOf("Buy"), "Buy");
    EXPECT_FALSE(isEnabled("Buy") || isEnabled("Watch")) << button;
    EXPECT_EQ(find<GridLayout>("Items")->cellSize().x, cellWidth * (button == "Wide" ? 2 : 1));
  }

  click({"Coins"});  // It has no item, because there is no chosen unit.
  EXPECT_TRUE(preview.value().isNone());
  EXPECT_THAT(shown<ShopItemUI>(), IsEmpty());
}

TEST_F(ShopItemTest, ADescriptionShowsEveryEntryAndIsReplacedWhole) {
  using Entry = IShopDescriptionEntry;
  const RxRef<std::string> word("first");
  auto tab = tabOf({{.id = "told"}, {.id = "silent"}});
  tab.getDescription = [&](const Ware& ware) {
    const Entry heart{Entry::Sprite{dfg().softCurrencySprite}};
    return ware.id == "told" ? ShopDescription{heart, heart, {Entry::NewLine{}}, {Entry::Text{word}}}
                             : ShopDescription{};
  };
  sell(tab);
  const auto hearts = find<Image>("Description")->owner().findChild("Items")->componentsInChildren<Image>();
  ASSERT_EQ(hearts.size(), 2);
  // y grows upwards, so the text after the line break is below the sprites.
  EXPECT_LT(UiQuery::centerOf(find<TextLabel>("Line")->owner()).y, UiQuery::centerOf(hearts[1]->owner()).y);

  word.set("second");
  runFrames();
  EXPECT_THAT(UiQuery::visibleTexts(), Contains("second"));
  click({"silent"});
  EXPECT_THAT(UiQuery::visibleTexts(), Not(Contains("second")));
  // Exactly one copy: coming back must not add to the entries of the first visit.
  click({"told"});
  EXPECT_THAT(UiQuery::visibleTexts(), Contains("second").Times(1));
}

// A badge marks an item gained outside the shop. `worn` has none because it is equipped, and it
// joins the seen list without a tap; `seen` is on that list from the start.
TEST_F(ShopItemTest, AnItemFromElsewhereHasABadgeUntilItIsTapped) {
  const Ware won{.id = "won"};
  held().notificationSeen.set({"seen"});
  sell(
      tabOf({{.id = "worn", .bought = RxRef(true), .count = RxRef(1.0F)}, {.id = "seen", .bought = RxRef(true)}, won}));
  EXPECT_FALSE(shopBadgeIsOn());

  won.bought.set(true);
  EXPECT_TRUE(hasBadge("won") && find<ShopTabUI>("Wares")->notification()->active() && shopBadgeIsOn());
  click({"won", "won"});
  EXPECT_FALSE(hasBadge("won") || find<ShopTabUI>("Wares")->notification()->active() || shopBadgeIsOn());
  EXPECT_THAT(held().notificationSeen.value(), ElementsAre("seen", "worn", "won"));
}

// A tap on the selected card opens the item here and does not buy it, so with a stock of 0 it does
// nothing. Two purchases at 100 take 500 coins to 300. The opening is only recorded, so the stock
// stays at 2.
TEST_F(ShopItemTest, ACountedItemIsBoughtAgainAndOpenedOnlyInStock) {
  const Ware box{.id = "box"};
  const Ware priceless{.id = "priceless", .price = 0, .count = RxRef(1.0F)};
  sell(countingTabOf({box, priceless}));
  click({"box", "box", "Equip"});
  EXPECT_THAT(used, IsEmpty());
  // Its badge was never on, so running out must not take one from the counters.
  priceless.count.set(0);

  click({"Buy", "Buy", "box"});
  EXPECT_EQ(coins(), 300);
  EXPECT_EQ(card("box")->countText()->text(), "2 left");
  EXPECT_THAT(used, ElementsAre("box"));
  EXPECT_TRUE(hasBadge("box") && shopBadgeIsOn());
  box.count.set(0);
  EXPECT_FALSE(shopBadgeIsOn());
  EXPECT_THAT(held().notificationSeen.value(), IsEmpty());
}

// The reverse of the rule for stock: a count of 0 turns the badge on and 2 keeps it off. Buying
// `fresh` once clears the last badge.
TEST_F(ShopItemTest, AnUpgradeHasABadgeUntilItIsFirstBought) {
  auto tab = countingTabOf({{.id = "fresh"}, {.id = "raised", .count = RxRef(2.0F)}});
  tab.getEquipOrOpenText = forEverySlot(RxVal::a(""));
  tab.showNotificationUntilFirstBought = true;
  sell(tab);
  EXPECT_TRUE(hasBadge("fresh"));
  EXPECT_FALSE(hasBadge("raised"));
  click({"Buy"});
  EXPECT_FALSE(shopBadgeIsOn());
}

// A price of 4999 is still within the limit for ads and 5000 is not. An ad that ends with false
// grants nothing and does not use up the day. The second ad ends while `chest` is selected, yet
// its reward must go to `box`, for which it was started.
TEST_F(ShopItemTest, AnAdGrantsOnceADayUpToItsPriceLimit) {
  const Ware box{.id = "box", .price = 4999};
  sell(countingTabOf({box, {.id = "chest", .price = 5000}}));
  click({"Watch"});
  ads.running.tryComplete(false);
  click({"Watch", "chest"});
  EXPECT_FALSE(isEnabled("Watch"));
  ads.running.tryComplete(true);
  EXPECT_THAT(ads.purposes, ElementsAre("watchAdForItem-box", "watchAdForItem-box"));
  EXPECT_EQ(box.count.value(), 1);
  EXPECT_EQ(coins(), 500);

  click({"box"});
  EXPECT_FALSE(isEnabled("Watch"));
  Calendar::useFixedDate(Calendar::utcTicks() + Calendar::ticksPerDay);
  click({"chest", "box"});
  EXPECT_TRUE(isEnabled("Watch"));
  ads.state.set(IAdsManager::IRewardedAdState::notReady());
  runFrames();
  EXPECT_FALSE(isEnabled("Watch"));
}

// The reload destroys the screen while the ad runs, so the grant cannot depend on the card. It
// must also record the day, which the daily limit is counted by.
TEST_F(ShopItemTest, AnAdThatEndsAfterTheSceneStillGrants) {
  const Ware hat{.id = "hat"};
  sell(tabOf({hat}));
  click({"Watch"});
  Scene::requestReload();
  runFrames(2);
  ASSERT_FALSE(screen);

  ads.running.tryComplete(true);
  EXPECT_TRUE(hat.bought.value());
  EXPECT_EQ(held().adsWatchedForWithDayIndex.value()["hat"], Calendar::localDayOfYear());
}

}  // namespace
}  // namespace brisk
