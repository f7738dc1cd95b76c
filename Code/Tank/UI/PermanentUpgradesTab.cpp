/*
 * Builds the shop tab from a table of two rows, fire rate and damage, each tied to its stored
 * level. The shown level, the price and the purchase all pass that number through
 * `Firepower::usableLevel`, so they agree even when the stored one is out of range. A purchase
 * writes the stored level, and the mapped values for count and price follow from it.
 */
#include "Code/Tank/UI/PermanentUpgradesTab.h"

#include "Code/CommonUI/CommonUI.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/RunContext.h"
#include "Engine/Core/Format.h"

namespace brisk::tank {
namespace {

constexpr float itemWidth = 2.5f;

// One row of the tab. `storedLevel` is a reference to the stored value, so `raise` can write
// through a const row.
struct PermanentUpgrade {
  IRxRef<int> storedLevel;
  Handle<Sprite> icon;
  TranslationKey name;
  TranslationKey description;
};

IRxVal<float> levelOf(const PermanentUpgrade& item) {
  return item.storedLevel.map([](int stored) { return static_cast<float>(Firepower::usableLevel(stored)); });
}

// The one is added to the usable level, not to the raw number, so a stored value out of range is
// replaced rather than counted on from.
void raise(const PermanentUpgrade& item) { item.storedLevel.set(Firepower::usableLevel(item.storedLevel.value()) + 1); }

// Works in two stages: the level picks the text, and the text then follows the translation of
// `word`. The word is captured by value because the returned function outlives this call.
CountText levelText(const TranslationKey& word) {
  return [word](float level) {
    // `f0` prints the float without decimals, so level 3 with the word "Level" reads "Level: 3".
    return word.getRx().map([level](const std::string& text) { return format("{0}: {1:f0}", text, level); });
  };
}

}  // namespace

// Levels that `usableLevel` maps to the same number cost the same.
int permanentUpgradePrice(int level) { return math::toInt(CommonUI::priceCalc(Firepower::usableLevel(level))); }

ShopTabData::Ptr permanentUpgradesTab(const RunContext& run, const IRxVal<std::string>& selectedTank) {
  const TankSettings& game = run.backing;
  return ShopTabData::a<PermanentUpgrade>({
      .slots = {{run.fireRateLevel, game._fireRateIcon, game._fireRateWord, game._fireRateDescription},
                {run.damageLevel, game._damageIcon, game._damageWord, game._damageDescription}},
      .tabName = game._upgradesWord.getRx(),
      // Both share one badge and one daily ad.
      .getId = forEverySlot(std::string()),
      .getIsEquippedOrCount = levelOf,
      .priceSoftCurrency = [](const PermanentUpgrade& item) { return item.storedLevel.map(permanentUpgradePrice); },
      .getIsBought = forEverySlot(RxVal::cached(false)),
      .getSpriteIcon = &PermanentUpgrade::icon,
      .getSpritePriceIcon = forEverySlot(run.dfg().softCurrencySprite),
      .getName = [](const PermanentUpgrade& item) { return item.name.getRx(); },
      .findUnitForPreview = onChosenUnit(game._tankTemplates, selectedTank),
      .showCount = Some::a(levelText(game._level_x_word)),
      .getDescription =
          [](const PermanentUpgrade& item) {
            return ShopDescription{{IShopDescriptionEntry::Text{item.description.getRx()}}};
          },
      .getBuyText = forEverySlot(game._upgradeWord.getRx()),
      .customBuyAction = raise,
      .adsManager = run.dfg().adsManager,
      .itemWidthMultiplier = itemWidth,
      .showNotificationUntilFirstBought = true,
      .tabId = "Upgrades",
  });
}

}  // namespace brisk::tank
