/*
 * Checks items where they meet a unit or a game mode: what a copy of a unit can wear, what a mode
 * offers, which ids are accepted and what a crafted currency costs. The content comes from the
 * shared fixture, and some tests extend it before they start a game.
 */
#include "Code/Economy/CurrencyData.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Tests/Code/Economy/ItemsFixture.h"

namespace brisk {
namespace {

TEST_F(ItemsTest, ACopyOfAUnitWearsWhatFitsIt) {
  const auto unit = instantiate(car);
  car->paintSlots()[0]->applyFromTemplate(unit);
  EXPECT_EQ(unit->owner().componentInChildren<MeshRenderer>()->sharedMaterial()->color(), Color::red());
  // The paint goes to the copy alone, and the template it was made from stays without a material.
  EXPECT_FALSE(car->owner().componentInChildren<MeshRenderer>()->sharedMaterial());

  const auto hat = Content::load<AccessoryItem>("Hat");
  // The car has no placement for BodyBack, so this call adds nothing and the only accessory found
  // below is the one from HeadTop.
  hat->spawnThisInsideUnit(unit, EditorBoxType::BodyBack);
  hat->spawnThisInsideUnit(unit, EditorBoxType::HeadTop);
  const auto worn = unit->owner().componentsInChildren<AccessoryItem>();
  ASSERT_EQ(worn.size(), 1);
  EXPECT_EQ(worn[0]->owner().localPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(worn[0]->owner().localScale().x, 0.5F);
}

TEST_F(ItemsTest, ANewTrailTakesTheOldOnesPlace) {
  const auto unit = instantiate(car, {5, 0, 0}, Quaternion::identity());
  const auto smoke = Content::load<TrailItem>("Smoke");
  unit->replaceTrail(smoke);
  const auto first = *unit->maybeTrailRenderer();
  // Moves the first trail off its default place, to show that the second one starts where the
  // first one was and not at the unit's origin.
  first->owner().setLocalPosition({0, 1, 0});

  unit->replaceTrail(smoke);
  const auto second = *unit->maybeTrailRenderer();
  // The unit stands at x = 5 and the trail was raised by 1. The new trail starts with two points,
  // one of them a unit behind.
  EXPECT_THAT(second->positions(), testing::ElementsAre(Vector3(5, 1, -1), Vector3(5, 1, 0)));
  EXPECT_NE(second->sharedMaterial(), first->sharedMaterial());
  // The old trail can still be read until the frame ends, which the comparison of materials above
  // relies on.
  runFrames();
  EXPECT_FALSE(first);
}

TEST_F(ItemsTest, AModeOffersOnlyAccessoriesThatFitOneOfItsUnits) {
  // Wings needs BodyBack, which the only unit of the mode lacks, so the Hat alone is offered, at
  // its price of 40.
  Content::define("Wings", "{use: Hat, AccessoryItem: {_id: wings, _editorBoxTypes: [BodyBack]}}");
  startGame("_accessorySlots: {Wings: {}, Hat: {_priceSoftCurrency: 40}}", "_units: [Car]");
  ASSERT_EQ(run().cgid.accessoryItems.size(), 1);
  EXPECT_EQ(run().cgid.accessoryItems[Content::load<AccessoryItem>("Hat")].priceSoftCurrency(), 40);
  EXPECT_EQ(run().cgid.paintSlots.size(), 1);
}

// The characters # and @ separate the parts of stored accessories and plots, so an id that
// contains one could not be read back.
TEST_F(ItemsTest, IdsThatWouldBreakASaveAreRefused) {
  for (const char* yaml :
       {"{use: Hat, AccessoryItem: {_id: 'a#b'}}", "{use: Steel, _id: 'a@b'}", "{use: Night, _id: '#'}",
        "{use: Red, PaintSlot: {_id: '@'}}", "{use: Car, FakeUnit: {_id: '@'}}"}) {
    EXPECT_THAT(mistakesIn(yaml), testing::HasSubstr("must not contain")) << yaml;
  }
}

// Steel costs 10. Without recipes that price stands. A recipe of 2 + 3 Steel costs 50 and makes 2,
// so one costs 25. A count of 0 still gives a finite price, and several recipes are averaged.
TEST_F(ItemsTest, ACraftedCurrencyCostsTheMeanOfItsRecipes) {
  const std::vector<std::pair<std::string, float>> prices{
      {"[]", 10},
      {"[{_count: 2, _requirements: [{_item: Steel, _count: 2}, {_item: Steel, _count: 3}]}]", 25},
      {"[{_count: 0, _requirements: [{_item: Steel, _count: 1}]}]", 100},
      {"[{_requirements: [{_count: 5}]}, {_requirements: [{_item: Steel, _count: 1}]}]", 4.5F}};
  for (const auto& [recipes, price] : prices) {
    EXPECT_FLOAT_EQ(define<CurrencyData>("{use: Steel, _recipesToMakeIt: " + recipes + "}")->priceInSoftCurrency(),
                    price);
  }
}

}  // namespace
}  // namespace brisk
