#pragma once

// A tab of the shop is a list of slots of any type, and the functions that tell the shop about a slot:
//
//     ShopTabData::a<Handle<Hat>>({
//         .slots = hats,
//         .tabName = hatsWord.getRx(),
//         .getId = &Hat::id,
//         ...
//     });
//
// The factory applies those functions and forgets the type, so the rules in `ShopTab` and `ShopItem` compile once.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/CommonUI/ShopSlot.h"
#include "Code/Lib/Reactive/RxVal.h"

namespace brisk {

class IAdsManager;

using CountText = std::function<IRxVal<std::string>(float count)>;

/// The unit with nothing on it.
MainUnitPreviewData plainPreviewOf(Handle<IMainUnitData> unit);

/// What a tab is made from. Give the members in this order; one with a default may be left out.
template <class A>
struct ShopTabDescription {
  template <class Result, class... More>
  using PerSlot = std::function<Result(const A&, More...)>;

  /// Without any, the tab does not appear.
  ReadOnlyList<A> slots;
  IRxVal<std::string> tabName;
  /// Keys the seen badges and the daily ad, and is reported to analytics.
  PerSlot<std::string> getId;
  /// Equipped when above 0; on a counting tab the number owned.
  PerSlot<IRxVal<float>> getIsEquippedOrCount;
  /// A price below 1 is not shown and cannot be paid.
  PerSlot<IRxVal<int>> priceSoftCurrency;
  PerSlot<IRxVal<bool>> getIsBought;
  PerSlot<MainUnitPreviewData, Handle<IMainUnitData>> toMainUnitTpl = [](const A&, Handle<IMainUnitData> unit) {
    return plainPreviewOf(unit);
  };
  PerSlot<Handle<Sprite>> getSpriteIcon;
  PerSlot<Handle<Sprite>> getSpritePriceIcon;
  PerSlot<IRxVal<std::string>> getName;
  PerSlot<IRxVal<bool>> getCurrentUnitSupportsIt = [](const A&) { return RxVal::cached(true); };
  /// Equips or opens the slot; given nothing, unequips.
  std::function<void(const Option<A>&)> equipOrOpen = [](const Option<A>&) {};
  /// A slot without a unit is left out.
  PerSlot<Option<Handle<IMainUnitData>>> findUnitForPreview;
  /// An empty text takes the button away.
  PerSlot<IRxVal<std::string>, float> getEquipOrOpenText = [](const A&, float) { return RxVal::cached(""); };
  /// Makes it a counting tab, whose slots are bought again and again, and opened instead of equipped.
  Option<CountText> showCount{};
  PerSlot<ShopDescription> getDescription = [](const A&) { return ShopDescription(); };
  PerSlot<int> levelRequired = [](const A&) { return 0; };
  /// Takes the price. An empty text takes the button away.
  PerSlot<IRxVal<std::string>, int> getBuyText;
  /// Grants the slot, after a payment or an ad. An ad may end after the scene: own stored cells here, and no `this`.
  PerSlot<void> customBuyAction;
  IAdsManager* adsManager = nullptr;
  float itemWidthMultiplier = 1;
  /// A slot that is not shown is drawn locked, and comes last.
  PerSlot<IRxVal<bool>> showRx = [](const A&) { return RxVal::cached(true); };
  /// On a counting tab, the badge marks what the player has none of, instead of what can be opened.
  bool showNotificationUntilFirstBought = false;

  /// Stands in for `equipOrOpen(None)` on a tab that must know which slot comes off.
  PerSlot<void> unequip{};
  /// The name of the tab's button, for playtests.
  std::string tabId = "Extra";
  /// Without one, the button shows the first slot's icon.
  Handle<Sprite> tabIcon{};
};

/// A tab, ready for the shop screen.
class ShopTabData {
 public:
  using Ptr = std::shared_ptr<const ShopTabData>;

  /// Calls none of the description's functions yet.
  template <class A>
  static Ptr a(ShopTabDescription<A> description) {
    const auto tab = std::make_shared<const ShopTabDescription<A>>(std::move(description));
    return std::make_shared<const ShopTabData>(ShopTabData{
        .makeSlots =
            [tab] {
              std::vector<ShopSlot> slots;
              for (const A& slot : tab->slots) slots.push_back(erase(tab, slot));
              return slots;
            },
        .tabName = tab->tabName,
        .showCount = tab->showCount,
        .adsManager = tab->adsManager,
        .itemWidthMultiplier = tab->itemWidthMultiplier,
        .showNotificationUntilFirstBought = tab->showNotificationUntilFirstBought,
        .tabId = tab->tabId,
        .tabIcon = tab->tabIcon,
    });
  }

  bool isCounting() const { return showCount.isSome(); }

  std::function<std::vector<ShopSlot>()> makeSlots;
  IRxVal<std::string> tabName;
  Option<CountText> showCount;
  IAdsManager* adsManager = nullptr;
  float itemWidthMultiplier = 1;
  bool showNotificationUntilFirstBought = false;
  std::string tabId;
  Handle<Sprite> tabIcon;

 private:
  template <class A>
  static ShopSlot erase(const std::shared_ptr<const ShopTabDescription<A>>& tab, const A& slot) {
    return {
        .id = tab->getId(slot),
        .name = tab->getName(slot),
        .icon = tab->getSpriteIcon(slot),
        .priceIcon = tab->getSpritePriceIcon(slot),
        .levelRequired = tab->levelRequired(slot),
        .price = tab->priceSoftCurrency(slot),
        .isShown = tab->showRx(slot),
        .isBought = tab->getIsBought(slot),
        .equippedOrCount = tab->getIsEquippedOrCount(slot),
        .currentUnitSupportsIt = tab->getCurrentUnitSupportsIt(slot),
        .findUnitForPreview = [tab, slot] { return tab->findUnitForPreview(slot); },
        .previewOn = [tab, slot](Handle<IMainUnitData> unit) { return tab->toMainUnitTpl(slot, unit); },
        .equipOrOpenText = [tab, slot](float value) { return tab->getEquipOrOpenText(slot, value); },
        .buyText = [tab, slot](int price) { return tab->getBuyText(slot, price); },
        .description = [tab, slot] { return tab->getDescription(slot); },
        .grant = [tab, slot] { tab->customBuyAction(slot); },
        .equipOrOpen = [tab, slot] { tab->equipOrOpen(Option<A>(slot)); },
        .unequip = [tab, slot] { tab->unequip ? tab->unequip(slot) : tab->equipOrOpen(None); },
    };
  }
};

/// A description's function that answers `result` for every slot.
template <class Result>
auto forEverySlot(Result result) {
  return [result = std::move(result)](const auto&...) { return result; };
}

/// A `findUnitForPreview`: the one of `units` that is chosen when the shop asks.
template <class Units>
auto onChosenUnit(Units units, IRxVal<std::string> chosenId) {
  return [units = std::move(units), chosenId = std::move(chosenId)](const auto&...) -> Option<Handle<IMainUnitData>> {
    for (const auto& unit : units) {
      if (unit->id() == chosenId.value()) return Option<Handle<IMainUnitData>>(unit);
    }
    return None;
  };
}

}  // namespace brisk
