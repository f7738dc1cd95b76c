/*
 * Buys, equips and opens things in the runner's shop by taps, then reads the save and the
 * analytics file to see what that left behind. Every test begins in the open shop with the 1450
 * coins of the fixture's save, so an expected balance is that sum less a price. After a restart
 * the store can be read at once, but the shop has to be opened again by way of the menu.
 */
#include "Code/Lib/Persistence/StoredCollection.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Apps/Shop/RunnerMenuFixture.h"

namespace brisk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int secondsPerDay = 24 * 3600;

class ShopOnTheRunner : public RunnerMenuFixture {
 protected:
  void SetUp() override {
    start();
    tap({"Shop"});
  }

  void openShop() {
    reachMenu();
    tap({"Shop"});
  }

  static std::vector<std::string> storedList(const char* key) { return StoredCollection(key).readArray(); }
  /// Shows the colour of what is chosen rather than that of a button that does something.
  static bool equipButtonLooksChosen() {
    return Scene::find("ShopScreen")->findChild("Safe/Counter/Panel/Actions/Equip/Body/Face/Tone")->active();
  }
};

TEST_F(ShopOnTheRunner, ABoughtUnitIsStillEquippedAfterARestart) {
  tap({"Items/dune", "Buy", "Equip"});
  EXPECT_THAT(events("_item"), ElementsAre(R"({"name":"buy_item","params":{"id":"dune"}})",
                                           R"({"name":"equip_item","params":{"id":"dune"}})"));

  // The game is killed rather than left, so the checks below see only what had reached the save by
  // then.
  game->killAndRestart();
  // The unit costs 1200 of the 1450 coins.
  EXPECT_EQ(stored().getFloat(coinsKey), 250);
  EXPECT_EQ(stored().getString("selectedUnit"), "dune");
  // The comet was never bought here: it is the unit that the player starts with.
  EXPECT_THAT(storedList("unlockedUnits"), ElementsAre("comet", "dune"));
  EXPECT_THAT(storedList("notificationSeen"), Contains("dune"));

  openShop();
  tap({"Items/dune"});
  EXPECT_TRUE(game->shows("Equipped"));
  EXPECT_FALSE(game->canTap("Buy"));
}

TEST_F(ShopOnTheRunner, OnlyTheEquipButtonOfTheUnitInUseLooksChosen) {
  // The shop opens on the unit in use, the comet, before anything is tapped.
  EXPECT_TRUE(game->shows("Equipped"));
  EXPECT_TRUE(equipButtonLooksChosen());
  tap({"Items/dune", "Buy"});
  EXPECT_TRUE(game->shows("Equip"));
  EXPECT_FALSE(equipButtonLooksChosen());
  tap({"Equip"});
  EXPECT_TRUE(equipButtonLooksChosen());
  tap({"Items/comet"});
  EXPECT_FALSE(equipButtonLooksChosen());
  // A paint in use can be taken off again, so its button offers an action and must not wear the
  // chosen colour, unlike that of a unit.
  tap({"Tabs/Paints", "Items/ocean", "Equip"});
  EXPECT_TRUE(game->shows("Remove"));
  EXPECT_FALSE(equipButtonLooksChosen()) << "a label that says what a tap does";
}

TEST_F(ShopOnTheRunner, AnAdPaysForAUnitUnlessItIsSkipped) {
  // A skipped ad must neither unlock the unit nor count as watched, and the offer has to remain
  // for the second try.
  tap({"Items/dune", "Watch", "SkipAd"});
  EXPECT_THAT(storedList("unlockedUnits"), Not(Contains("dune")));
  EXPECT_EQ(stored().getInt("adsWatchedForWithDayIndex_count"), 0);

  tap({"Watch", "FinishAd"});
  game->killAndRestart();
  EXPECT_THAT(storedList("unlockedUnits"), Contains("dune"));
  // Key and value of an entry are stored as separate texts under the same number, hence the
  // comparison with "1" as a string.
  EXPECT_EQ(stored().getString("adsWatchedForWithDayIndex_k_0"), "dune");
  EXPECT_EQ(stored().getString("adsWatchedForWithDayIndex_v_0"), "1");
  EXPECT_EQ(stored().getFloat(coinsKey), 1450);
  EXPECT_THAT(events("Ads_startWatch_rewarded"),
              AllOf(testing::SizeIs(2), testing::Each(HasSubstr("watchAdForItem-dune"))));
  // A unit paid for with an ad is not reported as bought, and the coins stay at 1450.
  EXPECT_THAT(events("_item"), IsEmpty());
}

TEST_F(ShopOnTheRunner, ABoxCanBeWatchedForOnceADay) {
  tap({"Tabs/Boxes", "Watch", "FinishAd"});
  // One hour later the offer is still used up. The full day added below brings it back, and the
  // second box joins the first, which gives x2.
  game->restart(3600);
  openShop();
  tap({"Tabs/Boxes"});
  EXPECT_FALSE(game->canTap("Watch"));

  game->restart(secondsPerDay);
  openShop();
  tap({"Tabs/Boxes", "Watch", "FinishAd"});
  EXPECT_TRUE(game->shows("x2"));
}

TEST_F(ShopOnTheRunner, AnOpenedBoxStoresWhatItHeld) {
  tap({"Tabs/Boxes", "Buy"});
  // The wooden box costs 400 of the 1450 coins.
  EXPECT_EQ(stored().getFloat(coinsKey), 1050);
  EXPECT_EQ(stored().getString("lootboxes_k_0"), "wooden");
  EXPECT_EQ(stored().getString("lootboxes_v_0"), "1");

  // For a box this button opens it, as the open_item event below shows. The emptied entry stays in
  // the save with a count of 0.
  tap({"Equip"});
  game->wait(Playtest::framesPerSecond);
  game->killAndRestart();
  EXPECT_EQ(stored().getString("lootboxes_v_0"), "0");
  EXPECT_THAT(events("_item"), ElementsAre(R"({"name":"buy_item","params":{"id":"wooden"}})",
                                           R"({"name":"open_item","params":{"id":"wooden"}})"));
  // The test does not fix what the box holds, so a gain of any kind will do. Coins are measured
  // against the 1050 left after paying, and backgrounds need a second entry because one alone is
  // no proof of a gain.
  const bool hasGained = stored().getFloat(coinsKey) > 1050 || stored().getFloat(gemsKey) > 0 ||
                         stored().getInt("extraCurrencies_count") > 0 || !storedList("unlockedAccessories").empty() ||
                         !storedList("unlockedTrails").empty() || storedList("unlockedBackgrounds").size() > 1;
  EXPECT_TRUE(hasGained);
}

}  // namespace
}  // namespace brisk
