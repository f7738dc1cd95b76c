#pragma once

#include <string>

#include "Code/Services/CrossPromoData.h"
#include "Code/Services/IAdsManager.h"

namespace brisk {

class AdsManager {
 public:
  /// The game's one manager, which lives until the next start; only the first call's arguments count.
  /// A developer's run gets the fake.
  static IAdsManager& getOrCreate(const std::string& rewardedAdUnitId,
                                  const Option<CrossPromoData::CrossPromoDataInit>& crossPromoData);
  static void reset();
};

}  // namespace brisk
