/*
 * Builds the shop tabs in which extra currencies are bought and sold for soft currency and their
 * recipes are unlocked. One pass over the currencies groups them by tab name and collects their
 * recipes, and each group is then described to the shop as a set of callbacks. The callbacks read
 * and change the shared `Currencies` instance, so stock, sale text and unlocked recipes follow
 * from the same values.
 */
#include "Code/Runner/ExtraCurrencyTabs.h"

#include <cmath>

#include "Code/Economy/Currencies.h"
#include "Code/Economy/CurrencyData.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Economy/IMainUnitData.h"
#include "Code/Frame/DataFromGameData.h"
#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Runner/GenericGame.h"
#include "Engine/Core/Format.h"

namespace brisk::runner {
namespace {

using Currency = Handle<CurrencyData>;

struct Recipe {
  // A pointer that owns nothing, so the recipe data has to outlive the tab that reads its price
  // and level.
  const CurrencyData::RecipeData* data;
  Currency currency;
};

// It holds references only and goes when the tabs are built. A callback that lives on in a tab
// must therefore capture the game or a copied value, not this struct.
struct TabSources {
  const GenericGame& game;
  const DataFromGameData& dfg;
  const IRxVal<std::string>& selectedUnit;
};

constexpr int neverSoldLevel = 999;
// The price of a piece is divided by this when it is sold: 3 pieces at a price of 20 bring 3 * 20
// / 5 = 12.
constexpr float priceToProceeds = 5;
constexpr float recipeWidth = 2;

std::string amountText(float amount) { return GamesExts::toMinimalString(amount, false); }

float proceedsOf(Currency currency, float quantity) {
  return quantity * currency->priceInSoftCurrency() / priceToProceeds;
}

// A currency without an entry in the dictionary counts as 0 owned.
IRxVal<float> ownedRx(Currency currency) {
  return Currencies::instance().extraCurrencies.map(
      [id = currency->id()](const ReadOnlyDict<std::string, float>& owned) { return owned.get_(id).getOrElse(0); });
}

IRxVal<bool> hasRecipeRx(Currency currency) {
  return Currencies::instance().recipesUnlocked.map(
      [id = currency->id()](const IdList& ids) { return ids.contains(id); });
}

// Sells one tap's worth. With 57 owned at a price of 20, it takes 5 pieces and pays 5 * 20 / 5 =
// 20.
void sell(const Option<Currency>& currency) {
  if (!currency) return;
  const float quantity = sellQuantity(ownedRx(*currency).value());
  if (quantity <= 0) return;
  addAmount(Currencies::instance().extraCurrencies, (*currency)->id(), -quantity);
  addAmount(Currencies::instance().softCurrency, proceedsOf(*currency, quantity));
}

// Uses the same quantity and proceeds functions as `sell`, so the label agrees with what the tap
// does. The amounts are fixed when the text is made and only the words can change later, so a new
// stock needs a new call.
IRxVal<std::string> sellText(const GenericGame& game, Currency currency, float owned) {
  const float quantity = sellQuantity(owned);
  if (quantity <= 0) return RxVal::a("");
  return zip(
      game.sellWord().getRx(), game.forWord().getRx(),
      [quantity, proceeds = proceedsOf(currency, quantity)](const std::string& sell, const std::string& forWord) {
        return format("{0} {1} {2} {3}", sell, amountText(quantity), forWord, amountText(proceeds));
      });
}

// Each slot counts as bought, and the shop's equip action is the sale. The buy action adds one
// piece and charges nothing itself. A currency that has recipes is shown only once its id is among
// the unlocked ones, which the recipe tab's buy action brings about.
ShopTabData::Ptr currencyTab(const TabSources& from, const TranslationKey& name, ReadOnlyList<Currency> currencies) {
  return ShopTabData::a<Currency>({
      .slots = std::move(currencies),
      .tabName = name.getRx(),
      .getId = [](Currency currency) { return currency->id(); },
      .getIsEquippedOrCount = ownedRx,
      .priceSoftCurrency =
          [](Currency currency) { return RxVal::a(Exts::roundDigits(currency->priceInSoftCurrency())); },
      .getIsBought = forEverySlot(RxVal::a(true)),
      .getSpriteIcon = [](Currency currency) { return currency->icon(); },
      .getSpritePriceIcon = forEverySlot(from.dfg.softCurrencySprite),
      .getName = [](Currency currency) { return currency->displayName().getRx(); },
      .equipOrOpen = sell,
      .findUnitForPreview = onChosenUnit(from.game.allUnitTemplates(), from.selectedUnit),
      .getEquipOrOpenText = [&game = from.game](Currency currency,
                                                float owned) { return sellText(game, currency, owned); },
      .showCount = Some::a(CountText([](float owned) { return RxVal::a(amountText(owned)); })),
      .levelRequired = [](Currency currency) { return currency->minLevel(); },
      .getBuyText = forEverySlot(from.game.buyWord().getRx()),
      .customBuyAction =
          [](Currency currency) { addAmount(Currencies::instance().extraCurrencies, currency->id(), 1); },
      .adsManager = from.dfg.adsManager,
      .showRx = [](Currency currency) { return currency->hasRecipes() ? hasRecipeRx(currency) : RxVal::a(true); },
      .tabId = "Goods",
  });
}

// An unlock is stored under the currency's id and not per recipe, so several recipes of one
// currency become owned together.
ShopTabData::Ptr recipeTab(const TabSources& from, ReadOnlyList<Recipe> recipes) {
  const auto nameOf = [word = from.game.recipeWord()](const Recipe& recipe) {
    return zip(recipe.currency->displayName().getRx(), word.getRx(),
               [](const std::string& name, const std::string& suffix) { return format("{0} {1}", name, suffix); });
  };
  return ShopTabData::a<Recipe>({
      .slots = std::move(recipes),
      .tabName = from.game.recipesWord().getRx(),
      .getId = [](const Recipe& recipe) { return recipe.currency->id(); },
      .getIsEquippedOrCount =
          [](const Recipe& recipe) {
            // The slot wants a number here, so the yes or no becomes 1 or 0.
            return hasRecipeRx(recipe.currency).map([](bool has) { return has ? 1.F : 0.F; });
          },
      .priceSoftCurrency = [](const Recipe& recipe) { return RxVal::a(Exts::roundDigits(recipe.data->recipePrice())); },
      .getIsBought = [](const Recipe& recipe) { return hasRecipeRx(recipe.currency); },
      .getSpriteIcon = [](const Recipe& recipe) { return recipe.currency->icon(); },
      .getSpritePriceIcon = forEverySlot(from.dfg.softCurrencySprite),
      .getName = nameOf,
      .findUnitForPreview = onChosenUnit(from.game.allUnitTemplates(), from.selectedUnit),
      .levelRequired = [](const Recipe& recipe) { return recipe.data->minLevel(); },
      .getBuyText = forEverySlot(from.game.buyWord().getRx()),
      .customBuyAction =
          [](const Recipe& recipe) { appendId(Currencies::instance().recipesUnlocked, recipe.currency->id()); },
      .adsManager = from.dfg.adsManager,
      .itemWidthMultiplier = recipeWidth,
      .tabId = "Recipes",
  });
}

}  // namespace

float sellQuantity(float owned) {
  constexpr float tapsToSellAll = 10;
  // NaN gets past the first test, as comparing it with 1 gives false. The second test stops it,
  // and infinity too.
  if (owned < 1 || !std::isfinite(owned)) return 0;
  // The tenth is taken of what is left at each tap: 100 sells 10, then 90 sells 9. A stock of 7
  // gives 0.7, cut to 0 and raised to 1.
  return std::fmax(1.F, std::trunc(owned / tapsToSellAll));
}

ReadOnlyList<ShopTabData::Ptr> extraCurrencyTabs(const GenericGame& game, const DataFromGameData& dfg,
                                                 const IRxVal<std::string>& selectedUnit) {
  OrderedMap<std::string, std::vector<Currency>> soldByTab;
  std::vector<Recipe> recipes;
  for (const Currency currency : dfg.extraCurrencies) {
    std::vector<Currency>& sold = soldByTab[currency->shopTab().key()];
    // A currency at or above the limit gets no slot of its own, but the next line still offers its
    // recipes.
    if (currency->minLevel() < neverSoldLevel) sold.push_back(currency);
    for (const auto& recipe : currency->recipesToMakeIt()) recipes.push_back({&recipe, currency});
  }

  const TabSources sources{game, dfg, selectedUnit};
  std::vector<ShopTabData::Ptr> tabs;
  for (const auto& [key, sold] : soldByTab) tabs.push_back(currencyTab(sources, TranslationKey(key), sold));
  if (!recipes.empty()) tabs.push_back(recipeTab(sources, std::move(recipes)));
  return tabs;
}

}  // namespace brisk::runner
