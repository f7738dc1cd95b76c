#pragma once

#include "Code/CommonUI/IShopDescriptionEntry.h"
#include "Code/Economy/IMainUnitData.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Code/Lib/UI/Translation/WordAndNumber.h"

namespace brisk {

/// The `getUnitDescription` of a mode whose shop says only "Health: 120" about a unit.
inline auto healthDescription(const TranslationKey& word) {
  return [word](Handle<IMainUnitData> unit) {
    return ShopDescription{{IShopDescriptionEntry::Text{wordAndNumber(word.getRx(), unit->initialHealth(), ": ")}}};
  };
}

}  // namespace brisk
