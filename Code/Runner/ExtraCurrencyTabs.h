#pragma once

#include "Code/CommonUI/ShopTabData.h"

namespace brisk {
struct DataFromGameData;
}

namespace brisk::runner {

class GenericGame;

/// How much of an extra currency one tap sells: a tenth of the stock, at least one, and nothing of less than one.
float sellQuantity(float owned);

/// A tab that trades the extra currencies for each tab name among them, then one of their recipes if they have any.
ReadOnlyList<ShopTabData::Ptr> extraCurrencyTabs(const GenericGame& game, const DataFromGameData& dfg,
                                                 const IRxVal<std::string>& selectedUnit);

}  // namespace brisk::runner
