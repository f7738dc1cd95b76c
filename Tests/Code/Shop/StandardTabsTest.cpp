/*
 * Checks the tabs for units, accessories, paints, trails, backgrounds, boxes and coins that the
 * shop shows for the game's own data. Each test adds units and defines the items it needs as short
 * content texts, then calls `open`, which starts the game with them and opens the shop. The clicks
 * go through the tabs' own purchase and equip actions, so the tests read the saved values in
 * `held()` as well as the cards.
 */
#include "Code/Economy/BackgroundSprite.h"
#include "Code/Economy/PaintSlot.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/UI/UiQuery.h"
#include "Tests/Code/Shop/ShopFixture.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class StandardTabsTest : public ShopFixture {
 protected:
  /// The fields that every item has; `nameField` is what its kind calls the translated name.
  static std::string listing(const std::string& id, const std::string& nameField = "_name_") {
    // Ends with a comma so that the caller can append the fields of its kind.
    return "_id: " + id + ", " + nameField + ": {English: " + id + ", German: de}, _icon: Common/Icons/Star, ";
  }
  static std::string paint(const std::string& id) {
    return id + ": {PaintSlot: {" + listing(id, "_name") + "_priceSoftCurrency: 10}}, ";
  }
  void defineAccessory(const std::string& id, const std::string& boxes) {
    define("{AccessoryItem: {" + listing(id) + "_editorBoxTypes: " + boxes + "}}", id);
  }
  static void defineLootbox(const std::string& id, const std::string& reward) {
    Content::define(id, "{asset: LootboxData, " + listing(id) +
                            "_priceSoftCurrency: 10, _rewards: {_maxCount: 3, _rewards: [{_rewards: [" + reward +
                            "]}]}}");
  }

  void open(const std::string& gameData = {}, const std::string& trails = {}) {
    // The units must be added by now, because the game data lists them by id. Only `Ant`, the
    // chosen unit, starts unlocked, so another one has to be bought.
    const auto idOf = [](Handle<FakeUnit> unit) { return unit->id(); };
    startGame(gameData, "_units: [" + Exts::mkStr(units, idOf, ", ") + "], _trails: [" + trails + "]");
    held().unlockedUnits.set({"Ant"});
    openShop();
  }
};

// Kinds without items get no tab, so two remain. The second click on the equip button finds `Bee`
// chosen already and must not leave the mode without a unit.
TEST_F(StandardTabsTest, TheChosenUnitCanOnlyBeReplaced) {
  addUnit("Ant", "_priceSoftCurrency: 1");
  addUnit("Bee", "_priceSoftCurrency: 200");
  open();
  EXPECT_THAT(shown<ShopTabUI>(), ElementsAre("Units", "Coins"));
  EXPECT_EQ(labelOf("Equip"), "Equipped");

  click({"Bee", "Buy"});
  EXPECT_EQ(labelOf("Equip"), "Equip");
  click({"Equip", "Equip"});
  EXPECT_EQ(chosenUnit.value(), "Bee");
  EXPECT_THAT(held().unlockedUnits.value(), ElementsAre("Ant", "Bee"));
  EXPECT_EQ(card("Ant")->chosen().currentState(), Some::a(false));
}

// A card stands for an item in one box, and its suffix comes from the kind of box: `wing` has a
// single box and still ends in 3. `cap` also lists BodyRightSide, but neither unit has that box,
// so there is no third card for it.
TEST_F(StandardTabsTest, AccessoriesAreOwnedOnceAndWornBoxByBox) {
  addUnit("Ant", "_editorBoxPlacementDatas: {HeadTop: {}, BodyBack: {}}");
  addUnit("Bee", "_editorBoxPlacementDatas: {HeadTop: {}, BodyTop: {}}");
  defineAccessory("cap", "[HeadTop, BodyTop, BodyRightSide]");
  defineAccessory("wing", "[BodyBack]");
  open("_accessorySlots: {cap: {_priceSoftCurrency: 10}, wing: {_priceSoftCurrency: 20}}");
  const auto worn = [] { return held().equippedAccessories.value()["Ant"]; };

  click({"Accessories"});
  EXPECT_THAT(shown<ShopItemUI>(), ElementsAre("cap-0", "cap-1", "wing-3"));
  // `Ant` has no BodyTop, so the preview moves to `Bee` and the tap on the owned card equips
  // nothing.
  click({"cap-1", "Buy", "cap-1"});
  EXPECT_EQ((*preview.value())->unitId, "Bee");
  EXPECT_THAT(Exts::toVector(held().equippedAccessories.value()), IsEmpty());

  // Buying `cap-1` made the whole item owned, so `cap-0` can be worn without paying again. The
  // preview then holds two accessories: the worn cap and the wing being looked at.
  click({"cap-0", "Equip", "wing-3"});
  EXPECT_EQ((*preview.value())->accessory.size(), 2);
  click({"Buy", "Equip"});
  EXPECT_THAT(Exts::toVector(worn()),
              ElementsAre(Pair(EditorBoxType::HeadTop, "cap"), Pair(EditorBoxType::BodyBack, "wing")));
  click({"Equip"});
  EXPECT_THAT(Exts::toVector(worn()), ElementsAre(Pair(EditorBoxType::HeadTop, "cap")));

  Translations::languagePrefVal().set(static_cast<int>(Language::German));
  EXPECT_EQ(card("wing-3")->nameText()->text(), "de\n<size=75%>hinten");
}

// `red` is listed by both units but gets one card. `gold` fits only `Bee`, so while `Ant` is
// chosen it can be bought and previewed but not equipped.
TEST_F(StandardTabsTest, PaintsAndTrailsStayWithTheirUnit) {
  addUnit("Ant", "_paintSlots: [red]", paint("red"));
  addUnit("Bee", "_paintSlots: [red, gold]", paint("red") + paint("gold"));
  define("{Trail: {}, TrailItem: {" + listing("smoke", "_name") +
             "_priceSoftCurrency: 10, _trailRenderer: ., _texture: Common/Icons/Star, _sourceMaterial: {}}}",
         "smoke");
  open("", "smoke");

  click({"Trails", "Buy", "Equip", "Paints", "Buy", "Equip", "gold", "Buy"});
  EXPECT_THAT(shown<ShopItemUI>(), testing::UnorderedElementsAre("red", "gold"));
  EXPECT_THAT(UiQuery::visibleTexts(), Contains("Shown on Bee"));
  EXPECT_FALSE(isEnabled("Equip"));

  chosenUnit.set("Bee");
  runFrames();
  // `red` was put on `Ant`, and paints are kept per unit, so it does not count as worn by `Bee`.
  EXPECT_EQ(card("red")->chosen().currentState(), Some::a(false));
  click({"Equip"});
  EXPECT_THAT(Exts::toVector(held().equippedPaints.value()), ElementsAre(Pair("Ant", "red"), Pair("Bee", "gold")));
  click({"Equip", "Trails"});
  EXPECT_THAT(Exts::toVector(held().equippedPaints.value()), ElementsAre(Pair("Ant", "red")));
  EXPECT_THAT(Exts::toVector(held().equippedTrails.value()), ElementsAre(Pair("Ant", "smoke")));
  EXPECT_EQ(labelOf("Equip"), "Use");
  EXPECT_EQ((*preview.value())->unitId, "Bee");
  EXPECT_TRUE((*preview.value())->trail.isSome() && (*preview.value())->paint.isNone());
}

// The last click is a tap on the card already in use, which must leave the background selected.
TEST_F(StandardTabsTest, ABackgroundCannotBeTakenOff) {
  addUnit("Ant");
  Content::define("dusk", "{asset: BackgroundSprite, " + listing("dusk") + "_priceSoftCurrency: 10}");
  open("_backgrounds: [dusk]");
  click({"Backgrounds", "Buy", "Equip", "dusk"});
  EXPECT_EQ(held().selectedBackground.value(), "dusk");
  EXPECT_EQ(labelOf("Equip"), "");
  EXPECT_EQ((*(*preview.value())->background)->id(), "dusk");
}

// Opening takes one box away: `dud` goes from 1 to 0, while `nest` drops another `nest` and so
// returns to 1.
TEST_F(StandardTabsTest, OpeningUsesUpOneBoxAndKeepsADropOfTheSameKind) {
  addUnit("Ant");
  defineLootbox("dud", "MainObjectReward: Ant");
  defineLootbox("nest", "LootboxReward: nest");
  open("_lootboxes: [dud, nest]");

  click({"Boxes"});
  EXPECT_THAT(UiQuery::visibleTexts(), Contains("Rewards: 1-3"));
  EXPECT_EQ(card("dud")->countText()->text(), "x0");
  click({"Buy", "Equip"});
  EXPECT_EQ(labelOf("Equip"), "");
  click({"nest", "Buy", "Equip"});
  EXPECT_THAT(Exts::toVector(held().lootboxes.value()), ElementsAre(Pair("dud", 0), Pair("nest", 1)));
}

// The count on this card is the balance itself: 500 coins plus 5000 from the ad give 5500. Unlike
// the stock of an item, it must not light the badge.
TEST_F(StandardTabsTest, TheCoinBundleComesOnlyFromAnAd) {
  addUnit("Ant");
  open();
  click({"Coins", "softCurrency-5000"});
  EXPECT_EQ(labelOf("Buy") + labelOf("Equip"), "");

  click({"Watch"});
  ads.running.tryComplete(true);
  EXPECT_THAT(ads.purposes, ElementsAre("watchAdForItem-softCurrency-5000"));
  EXPECT_EQ(card("softCurrency-5000")->countText()->text(), "x5500");
  EXPECT_FALSE(shopBadgeIsOn());
}

}  // namespace
}  // namespace brisk
