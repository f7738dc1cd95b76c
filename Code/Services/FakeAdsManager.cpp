/*
 * Offers an ad that is ready at once and whose result is already decided when it is asked for,
 * with about even odds of a reward.
 */
#include "Code/Services/FakeAdsManager.h"

#include "Code/Lib/Reactive/RxVal.h"
#include "Engine/Core/Random.h"

namespace brisk {

FakeAdsManager::FakeAdsManager()
    : _watch([](const std::string& /*purpose*/) { return Future<bool>::completed(Random::value() < 0.5f); }) {}

IRxVal<IAdsManager::IRewardedAdState> FakeAdsManager::rewardedAdState() const {
  // Each call wraps a copy of the same `_watch`, so the states compare equal and do not look like
  // a change.
  return RxVal::a(IRewardedAdState::ready(_watch));
}

}  // namespace brisk
