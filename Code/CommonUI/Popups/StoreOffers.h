#pragma once

#include <vector>

#include "Code/Economy/IReward.h"

namespace brisk {

class IapDataConsumable;
class PurchasingManager;

/// A pack that gives one thing.
struct StoreOffer {
  /// Belongs to the game's data, which is never freed.
  const IapDataConsumable* iap;
  IReward reward;
};

/// In the order of the catalogue. A pack of several rewards is not among them.
std::vector<StoreOffer> storeOffers(const Option<PurchasingManager*>& store);

bool sellsHardCurrency(const Option<PurchasingManager*>& store);

}  // namespace brisk
