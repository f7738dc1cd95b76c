/*
 * Drives the ad client from a polling routine and publishes what can be watched at the moment.
 * `start` launches the routine, which initializes the client and then keeps an ad loaded; the
 * client's callbacks write their outcome into `_state`. The public offer is derived from `_state`
 * and the ads switch by `offerFor`, so no other code sets it. Showing an ad or promotion yields a
 * future that tells whether it was watched.
 */
#include "Code/Services/AdmobAdsManager.h"

#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/OnMainThread.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Platform/OnlineServices.h"

namespace brisk {
namespace {

using Client = AdmobAdsManager::IState::Kind;
using Ad = AdmobAdsManager::RewardedAdState::Kind;
using Offer = IAdsManager::IRewardedAdState;

constexpr float secondsBetweenStartingSteps = 1;
constexpr float secondsBetweenLoadingSteps = 5;

IAdClient& client() { return OnlineServices::current().ads(); }

// "Ready" also covers the cross-promotion, since `offerFor` presents it as a ready offer.
std::string consoleLabelOf(const Offer& offer) {
  if (offer.kind() == Offer::Kind::Ready) return "rewarded ready. show?";
  return offer.kind() == Offer::Kind::Disabled ? "rewarded disabled" : "rewarded notReady";
}

}  // namespace

AdmobAdsManager::IState AdmobAdsManager::IState::withRewardedAdState(const RewardedAdState& part) const {
  if (kind == Kind::Initialized) return {kind, part};
  Log::error(format("withRewardedAdState called on {0}", enumName(kind)));
  return *this;
}

AdmobAdsManager::AdmobAdsManager(std::string rewardedAdUnitId, Option<Promotion> crossPromoData)
    : _rewardedAdUnitId(std::move(rewardedAdUnitId)), _crossPromoData(std::move(crossPromoData)) {
  Log::info("Starting AdmobAdsManager.");
  // Recomputed when either the ad's state or the switch changes.
  _rewardedAdState = zip(_state.map([](const IState& state) { return state.rewardedAdState; }), adsEnabled.asVal(),
                         [this](const RewardedAdState& part, bool isEnabled) { return offerFor(part, isEnabled); });
}

std::shared_ptr<AdmobAdsManager> AdmobAdsManager::start(std::string rewardedAdUnitId,
                                                        Option<Promotion> crossPromoData) {
  // The constructor is private, so `make_shared` can't be used. The routine starts only after this
  // line because `weak_from_this` needs an owning `shared_ptr`.
  std::shared_ptr<AdmobAdsManager> manager(new AdmobAdsManager(std::move(rewardedAdUnitId), std::move(crossPromoData)));
  const ITracker tracker = ASync::instance().tracker();
  tracker.track(ASync::runRoutine(manager->driveClient()));
  tracker.track(DevConsole::instance().subscribe(
      [self = manager.get()](Handle<DevConsole> console) { self->registerConsoleEntries(*console); }));
  return manager;
}

Routine AdmobAdsManager::driveClient() {
  while (true) {
    // Read once per step: a client found uninitialized gets no ad request in the same step, and
    // the wait below also follows this value.
    const Client state = _state.value().kind;
    if (state == Client::NotInitialized) initializeClient();
    if (state == Client::Initialized) keepAdLoaded();
    const float seconds = state == Client::Initialized ? secondsBetweenLoadingSteps : secondsBetweenStartingSteps;
    co_await Wait::seconds(seconds);
  }
}

void AdmobAdsManager::initializeClient() {
  // Comes before `initialize` so that the restrictions for children are in place before any ad is
  // requested.
  client().setRequestConfiguration({.tagForChildDirectedTreatment = true,
                                    .tagForUnderAgeOfConsent = true,
                                    .maxAdContentRating = MaxAdContentRating::G});
  client().initialize(queuedTo(weak_from_this(), &AdmobAdsManager::onClientInitialized));
  // From here on the routine only waits, until `onClientInitialized` changes the state.
  _state.set({Client::Initializing});
}

// `LoadingAd` has no branch, so a second request can't start while one is pending.
void AdmobAdsManager::keepAdLoaded() {
  const RewardedAdState part = _state.value().rewardedAdState;
  if (part.kind == Ad::NotReady) {
    client().loadRewardedAd(_rewardedAdUnitId, queuedTo(weak_from_this(), &AdmobAdsManager::onAdLoaded));
    // The result has to arrive after this line. If it came during the call above, `LoadingAd`
    // would overwrite it and loading would stall.
    setRewardedAdState({Ad::LoadingAd});
  } else if (part.kind == Ad::Ready && !part.ad->canShow()) {
    // An ad that can no longer be shown is dropped now and replaced one step, about 5 seconds,
    // later.
    setRewardedAdState({Ad::NotReady});
  }
}

void AdmobAdsManager::onClientInitialized(const std::vector<AdapterStatus>& adapters) {
  for (const AdapterStatus& adapter : adapters) {
    Log::info(
        format("ADMOB initStatus: `{0}` `{1}` `{2}`", adapter.name, adapter.description, enumName(adapter.state)));
    _state.set({adapter.state == AdapterState::NotReady ? Client::NotInitialized : Client::Initialized});
  }
}

void AdmobAdsManager::onAdLoaded(const AdLoadResult& result) {
  // Kept as is: logs are matched on these exact lines, the blank before each colon and the error level of a success
  // included.
  if (result.error || !result.ad) {
    Log::error("Rewarded ad failed to load an ad with error : " + result.error.value_or(""));
    // `NotReady` makes the routine try again at its next step, so failed loads are repeated
    // without limit.
    return setRewardedAdState({Ad::NotReady});
  }
  Log::error("Rewarded ad loaded with response : " + result.ad->responseInfo());
  setRewardedAdState(result.ad->canShow() ? RewardedAdState{Ad::Ready, result.ad} : RewardedAdState{Ad::NotReady});
}

void AdmobAdsManager::setRewardedAdState(const RewardedAdState& part) {
  _state.set(_state.value().withRewardedAdState(part));
}

// The order sets the priority: the switch turns off the promotion too, a loaded ad beats the
// promotion, and the promotion fills in while an ad is missing or loading.
Offer AdmobAdsManager::offerFor(const RewardedAdState& part, bool isEnabled) {
  if (!isEnabled) return Offer::disabled();
  if (part.kind == Ad::Ready) {
    // The closure shares ownership of the ad, so it stays alive for a caller who kept the offer.
    return Offer::ready([this, ad = part.ad](const std::string& purpose) { return watchAd(ad, purpose); });
  }
  if (!_crossPromoData) return Offer::notReady();
  return Offer::ready(
      [this, promotion = *_crossPromoData](const std::string& purpose) { return watchPromotion(promotion, purpose); });
}

Future<bool> AdmobAdsManager::watchAd(const std::shared_ptr<IRewardedAd>& ad, const std::string& purpose) {
  // Both callbacks hold this future, and `tryComplete` lets whichever runs first decide: a
  // dismissal after the reward doesn't turn true into false.
  Future<bool> earned;
  Log::info("Loading the rewarded ad.");
  FirebaseInit::logAnalytics("Ads_startWatch_rewarded", {{"purpose", purpose}});
  const auto onReward = [earned, ad](AdmobAdsManager& self, const AdReward& reward) {
    Log::info(format("success {0} {1}", reward.type, reward.amount));
    earned.tryComplete(true);
    ad->destroy();
    // Lets the routine load the next ad.
    self.setRewardedAdState({Ad::NotReady});
  };
  // Leaves the ad's state alone; `keepAdLoaded` drops the ad once it can't be shown any more.
  const auto onDismissed = [earned](AdmobAdsManager& /*self*/) { earned.tryComplete(false); };
  ad->show(queuedTo(weak_from_this(), onReward), queuedTo(weak_from_this(), onDismissed));
  return earned;
}

Future<bool> AdmobAdsManager::watchPromotion(const Promotion& promotion, const std::string& purpose) {
  FirebaseInit::logAnalytics("Ads_startWatch_rewarded_promo", {{"purpose", purpose}});
  Future<bool> left = promotion.show();
  left.subscribe([this](bool wasWatched) {
    // A promotion that wasn't watched to the end is kept and can be offered again.
    if (wasWatched) _crossPromoData = None;
  });
  return left;
}

void AdmobAdsManager::registerConsoleEntries(DevConsole& console) {
  const auto watch = [this] {
    // Looks up the offer when the entry is used, not when it is registered, and does nothing if
    // there is none.
    if (const auto maybeWatch = _rewardedAdState.value().maybeWatch()) (*maybeWatch)("DevConsole");
  };
  const auto promote = [this] {
    if (_crossPromoData) _crossPromoData->show();
  };
  const std::string promotionLabel = _crossPromoData ? "cross promo ready. show?" : "no cross promo";
  const ITracker tracker = ASync::instance().tracker();
  console.registerToggle(_rewardedAdState.map(&consoleLabelOf), watch, tracker);
  console.registerToggle(RxVal::a(promotionLabel), promote, tracker);
}

}  // namespace brisk
