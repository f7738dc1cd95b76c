/*
 * Narrows the store's catalogue to its consumable packs and answers from them; without a store
 * there are no packs, so the list is empty and the answer is no.
 */
#include "Code/CommonUI/Popups/StoreOffers.h"

#include "Code/Services/PurchasingManager.h"

namespace brisk {
namespace {

std::vector<const IapDataConsumable*> packsOf(const Option<PurchasingManager*>& store) {
  std::vector<const IapDataConsumable*> packs;
  if (!store) return packs;
  for (const AnyKind<IapData>& item : (*store)->iapKeys()) {
    if (const auto* pack = dynamic_cast<const IapDataConsumable*>(&*item)) packs.push_back(pack);
  }
  return packs;
}

}  // namespace

std::vector<StoreOffer> storeOffers(const Option<PurchasingManager*>& store) {
  std::vector<StoreOffer> offers;
  for (const IapDataConsumable* pack : packsOf(store)) {
    // A pack without rewards is dropped here as well, so the index 0 is valid.
    if (pack->rewards().size() == 1) offers.push_back({pack, pack->rewards()[0]});
  }
  return offers;
}

bool sellsHardCurrency(const Option<PurchasingManager*>& store) {
  for (const IapDataConsumable* pack : packsOf(store)) {
    for (const IReward& reward : pack->rewards()) {
      // Packs of several rewards count here, so this can be true while `storeOffers` is empty.
      if (reward.is<IReward::HardCurrencyReward>()) return true;
    }
  }
  return false;
}

}  // namespace brisk
