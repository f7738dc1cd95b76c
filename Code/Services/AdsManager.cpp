/*
 * Picks one ads manager at the first request, the fake in development and the AdMob one otherwise,
 * and hands that same object out until `reset` drops it. The next request then chooses and starts
 * anew.
 */
#include "Code/Services/AdsManager.h"

#include "Code/Services/AdmobAdsManager.h"
#include "Code/Services/FakeAdsManager.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Core/Runtime.h"

namespace brisk {
namespace {

// Empty before the first request and after `reset`. A reference from `getOrCreate` may dangle
// after a reset, so ask again instead of keeping it.
std::shared_ptr<IAdsManager> current;

const LoadTimeReset loadTimeReset{"AdsManager", &AdsManager::reset, ResetOrder::Services};

}  // namespace

IAdsManager& AdsManager::getOrCreate(const std::string& rewardedAdUnitId,
                                     const Option<CrossPromoData::CrossPromoDataInit>& crossPromoData) {
  if (current) return *current;
  if (Runtime::isDevelopment()) {
    current = std::make_shared<FakeAdsManager>();
  } else {
    current = AdmobAdsManager::start(rewardedAdUnitId, crossPromoData);
  }
  return *current;
}

void AdsManager::reset() { current.reset(); }

}  // namespace brisk
