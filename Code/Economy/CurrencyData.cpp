/*
 * Prices a good as the mean of its recipes, or by its own stored price when it has none.
 * Ingredients count at their stored prices, so two goods made from each other cannot recurse.
 */
#include "Code/Economy/CurrencyData.h"

#include <algorithm>

#include "Code/Economy/StoredId.h"
#include "Code/Economy/UpgradableData.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {
namespace {

constexpr float leastYield = 0.1F;

float totalPrice(const auto& priced) {
  float total = 0;
  for (const auto& each : priced) total += each.priceInSoftCurrency();
  return total;
}

}  // namespace

REGISTER_KIND(Asset, CurrencyData);

float CurrencyData::RecipeData::Requirement::priceInSoftCurrency() const {
  return _item ? _item->_priceInSoftCurrency * _count : -1;
}

float CurrencyData::RecipeData::priceInSoftCurrency() const {
  // Ingredients worth 30 that yield 3 units give 10 a unit. The floor keeps a count of 0 from
  // dividing by zero.
  return totalPrice(_requirements) / std::max(_count, leastYield);
}

float CurrencyData::priceInSoftCurrency() const {
  if (!hasRecipes()) return _priceInSoftCurrency;
  return totalPrice(_recipesToMakeIt) / static_cast<float>(_recipesToMakeIt.size());
}

void CurrencyData::check(ContentCheck& check) const { checkStoredId(_id, check); }

}  // namespace brisk
