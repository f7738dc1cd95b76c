/*
 * Puts together the shop's list of tabs and describes the one for main units. The other standard
 * tabs are described by their own methods, and `ShopTab` later turns each description into a
 * button and items.
 */
#include "Code/Shop/Tabs/StandardTabs.h"

#include "Code/Shop/Tabs/TabParts.h"

namespace brisk {

using namespace TabParts;

std::vector<ShopTabData::Ptr> StandardTabs::allTabs(const InitData& data) const {
  std::vector<ShopTabData::Ptr> tabs{mainUnits(data)};
  // The mode's own tabs go between the units and the other standard ones: two of them make nine
  // tabs, with the mode's in second and third place.
  tabs.insert(tabs.end(), data.additionalShopTabs.begin(), data.additionalShopTabs.end());
  tabs.insert(tabs.end(),
              {lootboxes(data), accessories(data), paints(data), trails(data), backgrounds(data), softCurrency(data)});
  return tabs;
}

// Each unit is its own preview, so no slot is dropped for want of one. The chosen and unlocked
// units come from `data`, not from `Currencies`.
ShopTabData::Ptr StandardTabs::mainUnits(const InitData& data) const {
  return ShopTabData::a<Unit>({
      .slots = data.catalogue.allMainUnits,
      .tabName = data.dfg().mainUnitName.getRx(),
      .getId = &IMainUnitData::id,
      .getIsEquippedOrCount = isChosenIn(data.chosenMainUnitRx),
      .priceSoftCurrency = itemPrice,
      .getIsBought = isListedIn(data.unlockedMainUnits),
      .getSpriteIcon = &IMainUnitData::icon,
      .getSpritePriceIcon = forEverySlot(data.dfg().softCurrencySprite),
      .getName = itemName,
      .equipOrOpen = chooseIn(data.chosenMainUnitRx),
      .findUnitForPreview = [](Unit unit) { return Some::a(unit); },
      .getEquipOrOpenText = equipLabel(_equippedWord.getRx(), _equipWord.getRx()),
      .getDescription = data.catalogue.getUnitDescription,
      .levelRequired = &IMainUnitData::levelRequired,
      .getBuyText = forEverySlot(_buyWord.getRx()),
      .customBuyAction = addTo(data.unlockedMainUnits),
      .adsManager = data.dfg().adsManager,
      .tabId = "Units",
  });
}

}  // namespace brisk
