/*
 * Declares the rewarded ad service as a small state machine with one public, derived value.
 * `_state` tracks the client and its ad, and `_rewardedAdState` turns that into the offer the game
 * sees. Instances come from `start` alone, which also sets the machine going.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Services/CrossPromoData.h"
#include "Code/Services/IAdsManager.h"
#include "Platform/Ads/IAdClient.h"

namespace brisk {

class DevConsole;

/// Keeps one rewarded ad of the ad client loaded, and offers the cross-promotion once in place of a missing one.
class AdmobAdsManager final : public IAdsManager, public std::enable_shared_from_this<AdmobAdsManager> {
 public:
  struct RewardedAdState {
    // Goes from `NotReady` through `LoadingAd` to `Ready`, and back to `NotReady` after a failed
    // load, a reward or an ad that can't be shown.
    enum class Kind { NotReady, LoadingAd, Ready };

    Kind kind = Kind::NotReady;
    /// There while `Ready`.
    std::shared_ptr<IRewardedAd> ad = nullptr;

    // Compares the ad by pointer, so a newly loaded ad differs from the one before.
    bool operator==(const RewardedAdState&) const = default;
  };

  struct IState {
    enum class Kind { NotInitialized, Initializing, Initialized };

    /// Logs an error and changes nothing before `Initialized`.
    IState withRewardedAdState(const RewardedAdState& part) const;
    bool operator==(const IState&) const = default;

    Kind kind = Kind::NotInitialized;
    // Moves on only while `kind` is `Initialized`.
    RewardedAdState rewardedAdState = {};
  };

  using Promotion = CrossPromoData::CrossPromoDataInit;

  static std::shared_ptr<AdmobAdsManager> start(std::string rewardedAdUnitId, Option<Promotion> crossPromoData);

  IRxVal<IRewardedAdState> rewardedAdState() const override { return _rewardedAdState; }

 private:
  AdmobAdsManager(std::string rewardedAdUnitId, Option<Promotion> crossPromoData);

  Routine driveClient();
  void initializeClient();
  void keepAdLoaded();
  void onClientInitialized(const std::vector<AdapterStatus>& adapters);
  void onAdLoaded(const AdLoadResult& result);
  void setRewardedAdState(const RewardedAdState& part);

  IRewardedAdState offerFor(const RewardedAdState& part, bool isEnabled);
  Future<bool> watchAd(const std::shared_ptr<IRewardedAd>& ad, const std::string& purpose);
  Future<bool> watchPromotion(const Promotion& promotion, const std::string& purpose);
  void registerConsoleEntries(DevConsole& console);

  RxRef<IState> _state;
  IRxVal<IRewardedAdState> _rewardedAdState;
  std::string _rewardedAdUnitId;
  // Emptied once the promotion has been watched.
  Option<Promotion> _crossPromoData;
};

}  // namespace brisk
