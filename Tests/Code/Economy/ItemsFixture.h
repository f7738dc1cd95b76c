/*
 * Defines a small set of content that the economy tests load by id or extend with "use". The
 * definitions are made in the constructor, so they exist before a derived fixture's members and
 * body run.
 */
#pragma once

#include "Tests/Code/GameFixture.h"

namespace brisk {

/// One item of each kind, under the content ids Steel, Hat, Smoke, Night, Chest, Red and Car.
class ItemsTest : public FakeGameTest {
 protected:
  ItemsTest() {
    // Ends with a comma and a space, so each definition can put further fields straight after it.
    const std::string icon = "_icon: Common/Icons/Star, ";
    // The German text is the English one with an exclamation mark, which lets a test tell the two
    // languages apart.
    const auto named = [](const std::string& name) { return "{English: " + name + ", German: " + name + "!}"; };
    Content::define("Steel", "{asset: CurrencyData, _id: steel, " + icon +
                                 "_name_: shared.ok, _shopTab_: shared.ok, _priceInSoftCurrency: 10}");
    Content::define("Hat",
                    "AccessoryItem: {_id: hat, " + icon + "_editorBoxTypes: [HeadTop], _name_: " + named("Hat") + "}");
    Content::define("Smoke",
                    "Trail: {}\nTrailItem: {_id: smoke, " + icon + "_name: " + named("Smoke") +
                        ", _texture: Common/Sprites/Circle, _sourceMaterial: {_shader: Sprite}, _trailRenderer: .}");
    Content::define("Night", "{asset: BackgroundSprite, _id: night, " + icon + "_name_: " + named("Night") + "}");
    Content::define("Chest", "{asset: LootboxData, _id: chest, _priceSoftCurrency: 50, " + icon +
                                 "_name_: " + named("Chest") + "}");
    Content::define("Red", "MeshRenderer: {}\nPaintSlot: {_id: red, " + icon + "_name: " + named("Red") +
                               ", _datas: [{_meshRenderer: ., _materials: [{_color: '#ff0000'}]}]}");
    // Comes after Red because its Body uses it. HeadTop is the only box with a placement, so the
    // Hat fits this unit and an accessory for another box does not.
    car =
        defineUnit("Car", "_paintSlots: [Body], _editorBoxPlacementDatas: {HeadTop: {_editorBoxPlacement: [0, 1, 0]}}",
                   "Body: {use: Red}");
  }

  Handle<FakeUnit> car;
};

}  // namespace brisk
