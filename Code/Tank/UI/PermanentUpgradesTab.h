#pragma once

#include "Code/CommonUI/ShopTabData.h"

namespace brisk::tank {

struct RunContext;

/// Of the step up from a stored level. It saturates.
int permanentUpgradePrice(int level);

/// The shop tab that sells fire rate and damage.
ShopTabData::Ptr permanentUpgradesTab(const RunContext& run, const IRxVal<std::string>& selectedTank);

}  // namespace brisk::tank
