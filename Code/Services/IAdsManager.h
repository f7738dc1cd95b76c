#pragma once

#include <string>
#include <utility>

#include "Code/Lib/Functional/Closure.h"
#include "Code/Services/RemoteConfigValue.h"

namespace brisk {

/// Rewarded ads, as the game sees them:
///
///     if (const auto watch = ads.rewardedAdState().value().maybeWatch()) (*watch)("revive").subscribe(onEnded);
class IAdsManager {
 public:
  /// Shows an ad for a placement, and tells whether its reward was earned. The answer may come after a scene reload.
  using WatchRewarded = Closure<Future<bool>(const std::string& purpose)>;

  /// Two `Ready` states are equal when one is a copy of the other.
  class IRewardedAdState {
   public:
    enum class Kind { Ready, NotReady, Disabled };

    static IRewardedAdState ready(WatchRewarded watch) { return {Kind::Ready, std::move(watch)}; }
    static IRewardedAdState notReady() { return {Kind::NotReady, {}}; }
    static IRewardedAdState disabled() { return {Kind::Disabled, {}}; }

    Kind kind() const { return _kind; }
    Option<WatchRewarded> maybeWatch() const { return Some::opt(_kind == Kind::Ready, _watch); }
    bool operator==(const IRewardedAdState&) const = default;

   private:
    IRewardedAdState(Kind kind, WatchRewarded watch) : _kind(kind), _watch(std::move(watch)) {}

    Kind _kind;
    WatchRewarded _watch;
  };

  /// The remote switch "ads_enabled".
  static RemoteConfigBool adsEnabled;

  virtual ~IAdsManager() = default;
  virtual IRxVal<IRewardedAdState> rewardedAdState() const = 0;
};

}  // namespace brisk
