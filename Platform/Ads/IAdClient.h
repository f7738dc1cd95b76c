#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisk {

enum class MaxAdContentRating { Unspecified, G };

struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
  bool tagForUnderAgeOfConsent = false;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
  std::string name;
  AdapterState state;
  std::string description;
};

struct AdReward {
  std::string type;
  double amount;
};

class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;

  virtual bool canShow() const = 0;
  /// `onDismissed` comes when the ad has closed, after its reward if that was earned, or has failed to open.
  virtual void show(std::function<void(const AdReward&)> onReward, std::function<void()> onDismissed) = 0;
  virtual void destroy() = 0;
  virtual std::string responseInfo() const = 0;
};

struct AdLoadResult {
  std::shared_ptr<IRewardedAd> ad;
  std::optional<std::string> error;
};

/// The ad network. It and its ads are for the main thread, and call back on any.
class IAdClient {
 public:
  virtual ~IAdClient() = default;

  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void initialize(std::function<void(const std::vector<AdapterStatus>&)> onInitialized) = 0;
  virtual void loadRewardedAd(const std::string& adUnitId, std::function<void(const AdLoadResult&)> onLoaded) = 0;
};

}  // namespace brisk
