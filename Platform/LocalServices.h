#pragma once

#include <array>
#include <optional>
#include <string>

#include "Platform/Ads/LocalAdClient.h"
#include "Platform/Analytics/LocalAnalytics.h"
#include "Platform/OnlineServices.h"
#include "Platform/RemoteConfig/LocalRemoteConfig.h"
#include "Platform/ServiceLayer/LocalServiceLayer.h"
#include "Platform/Store/LocalStore.h"

namespace brisk {

/// The offline twin of every online service, for one run of a game. Nothing leaves the machine.
class LocalServices final : public OnlineServices {
 public:
  /// Without a save folder they keep no files.
  explicit LocalServices(const std::optional<std::string>& saveFolder = {}, ServiceMode mode = ServiceMode::Answer);
  ~LocalServices();

  LocalAnalytics& analytics() override { return _analytics; }
  LocalRemoteConfig& remoteConfig() override { return _remoteConfig; }
  LocalServiceLayer& serviceLayer() override { return _serviceLayer; }
  LocalAdClient& ads() override { return _ads; }
  LocalStore& store() override { return _store; }

  void onFrame() override;
  /// Waits for the answers that other threads are giving.
  void finishDeliveries();

 private:
  std::array<StandIn*, 5> all() { return {&_analytics, &_remoteConfig, &_serviceLayer, &_ads, &_store}; }

  LocalAnalytics _analytics;
  LocalRemoteConfig _remoteConfig;
  LocalServiceLayer _serviceLayer;
  LocalAdClient _ads;
  LocalStore _store;
};

}  // namespace brisk
