/*
 * Describes the two tabs whose items are counted rather than owned: lootboxes and the soft
 * currency bundle. Both report a bought state that is always false, so an item can be had again
 * and again, and both use the equipped value for an amount: boxes in stock, or the player's
 * balance. Lootboxes use the equip action to open a box; the bundle has no such action.
 */
#include "Code/Economy/LootboxData.h"
#include "Code/Shop/Tabs/StandardTabs.h"
#include "Code/Shop/Tabs/TabParts.h"
#include "Engine/Core/Format.h"

namespace brisk {

using namespace TabParts;

namespace {

using Lootbox = Handle<LootboxData>;

// The amount is also part of the slot's id, so changing it makes a different item,
// "softCurrency-5000" being the present one.
constexpr int softCurrencyBundle = 5000;

// Shows whole numbers only: 3 becomes "x3".
IRxVal<std::string> timesText(float count) { return RxVal::a(format("x{0:f0}", count)); }

// A kind that the player has never had counts as 0. The count is a float because it fills the same
// field as the equipped value of other tabs.
IRxVal<float> stockOf(Lootbox box) {
  return Currencies::instance().lootboxes.map(
      [id = box->id()](const auto& stock) { return static_cast<float>(stock.get_(id).getOrElse(0)); });
}

void openOne(const Option<Lootbox>& maybeBox) {
  const Currencies& currencies = Currencies::instance();
  // Does nothing without a box or when the stock has no entry for it, so no reward is paid for a
  // box that isn't there.
  if (!maybeBox || !currencies.lootboxes.value().contains((*maybeBox)->id())) return;
  const Lootbox box = *maybeBox;
  currencies.claimRewards(box->rewards().rollNoDuplicates(1), false);
  // From the count as it is now: a box can drop its own kind.
  addAmount(currencies.lootboxes, box->id(), -1);
}

}  // namespace

ShopTabData::Ptr StandardTabs::lootboxes(const InitData& data) const {
  // Gives the range of rewards, so a box with 2 to 4 of them reads "Rewards: 2-4" where the
  // translated word is "Rewards".
  const auto describe = [word = _rewardsWord](Lootbox box) {
    return describeWith(word, [box](const std::string& rewards) {
      return format("{0}: {1}-{2}", rewards, box->rewards().minCount(), box->rewards().maxCount());
    });
  };
  // With none in stock the label is empty, as there is nothing to open; from 1 upwards it is the
  // open word.
  const auto openLabel = [word = _openWord.getRx()](Lootbox, float count) {
    return count > 0 ? word : RxVal::cached("");
  };
  return ShopTabData::a<Lootbox>({
      .slots = data.dfg().lootboxes,
      .tabName = _boxesWord.getRx(),
      .getId = &LootboxData::id,
      .getIsEquippedOrCount = stockOf,
      .priceSoftCurrency = itemPrice,
      .getIsBought = forEverySlot(RxVal::cached(false)),
      .getSpriteIcon = &LootboxData::icon,
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = itemName,
      .equipOrOpen = openOne,
      .findUnitForPreview = chosenUnitOf(data),
      .getEquipOrOpenText = openLabel,
      .showCount = Some::a(CountText(timesText)),
      .getDescription = describe,
      .getBuyText = forEverySlot(_buyWord.getRx()),
      .customBuyAction = &LootboxData::addToUsersInventory,
      .adsManager = data.dfg().adsManager,
      .itemWidthMultiplier = 2,
      .tabId = "Boxes",
      .tabIcon = _boxesIcon,
  });
}

// The tab has a single slot, which is the amount itself, so the id, the name and the purchase all
// follow from one number.
ShopTabData::Ptr StandardTabs::softCurrency(const InitData& data) const {
  const IRxVal<std::string> currencyName = data.dfg().softCurrencyName.getRx();
  const IRxRef<float> balance = Currencies::instance().softCurrency;
  // The price of 0 lies under the limit for ads in ShopSelection.cpp and fails the equip button's
  // test for a price above 0. No tab icon is given, so `ShopTab` falls back to the slot's icon.
  return ShopTabData::a<int>({
      .slots = {softCurrencyBundle},
      .tabName = currencyName,
      .getId = [](int amount) { return format("softCurrency-{0}", amount); },
      .getIsEquippedOrCount = forEverySlot(balance),
      .priceSoftCurrency = forEverySlot(RxVal::cached(0)),
      .getIsBought = forEverySlot(RxVal::cached(false)),
      .getSpriteIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = forEverySlot(
          currencyName.map([](const std::string& name) { return format("+{0} {1}", softCurrencyBundle, name); })),
      .findUnitForPreview = chosenUnitOf(data),
      .showCount = Some::a(CountText(timesText)),
      .getBuyText = forEverySlot(RxVal::cached("")),
      .customBuyAction = [balance](int amount) { addAmount(balance, static_cast<float>(amount)); },
      .adsManager = data.dfg().adsManager,
      .itemWidthMultiplier = 2.5F,
      .tabId = "Coins",
  });
}

}  // namespace brisk
