#pragma once

// What the standard tabs' descriptions have in common.

#include <string>
#include <utility>

#include "Code/CommonUI/InitData.h"
#include "Code/CommonUI/ShopTabData.h"
#include "Code/Economy/Currencies.h"
#include "Code/Economy/IMainUnitData.h"

namespace brisk::TabParts {

using Unit = Handle<IMainUnitData>;

IRxVal<bool> holdsId(const IRxVal<IdList>& ids, const std::string& id);
/// 1 while `chosenId` is `id`, else 0.
IRxVal<float> oneWhileChosen(const IRxVal<std::string>& chosenId, const std::string& id);
/// Whether the chosen unit exists and passes `test`.
IRxVal<bool> chosenUnitPasses(const InitData& data, std::function<bool(Unit)> test);
/// A description of one line: the translated `word`, put through `compose`.
ShopDescription describeWith(const TranslationKey& word, std::function<std::string(const std::string&)> compose);

inline auto chosenUnitOf(const InitData& data) {
  return onChosenUnit(data.catalogue.allMainUnits, data.chosenMainUnitRx);
}

/// A `getEquipOrOpenText` for things that are worn or not.
inline auto equipLabel(IRxVal<std::string> whileEquipped, IRxVal<std::string> otherwise) {
  return [on = std::move(whileEquipped), off = std::move(otherwise)](const auto&, float equipped) {
    return equipped == 1 ? on : off;
  };
}

// These four serve any slot that is the handle of an item with an id, a name and a price.

inline constexpr auto itemName = [](const auto& item) { return item->displayName().getRx(); };
inline constexpr auto itemPrice = [](const auto& item) { return RxVal::a(item->priceSoftCurrency()); };

inline auto isListedIn(IRxVal<IdList> owned) {
  return [owned = std::move(owned)](const auto& item) { return holdsId(owned, item->id()); };
}

inline auto addTo(IRxRef<IdList> owned) {
  return [owned = std::move(owned)](const auto& item) { appendId(owned, item->id()); };
}

/// An `equipOrOpen` for a choice that is never empty, so unequipping changes nothing.
inline auto chooseIn(IRxRef<std::string> chosenId) {
  return [chosenId = std::move(chosenId)](const auto& item) {
    if (item) chosenId.set((*item)->id());
  };
}

/// Its `getIsEquippedOrCount`.
inline auto isChosenIn(IRxVal<std::string> chosenId) {
  return [chosenId = std::move(chosenId)](const auto& item) { return oneWhileChosen(chosenId, item->id()); };
}

}  // namespace brisk::TabParts
