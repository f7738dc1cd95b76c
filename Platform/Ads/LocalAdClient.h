#pragma once

#include "Platform/Ads/IAdClient.h"
#include "Platform/Local/StandIn.h"

namespace brisk {

/// Serves an `AdScreen` for every ad. A skipped ad can be watched again; while the client fails, none can be shown.
class LocalAdClient final : public IAdClient, public StandIn {
 public:
  static constexpr const char* screenId = "Common/Services/AdScreen";

  const RequestConfiguration& requestConfiguration() const { return _configuration; }
  void setRequestConfiguration(const RequestConfiguration& configuration) override { _configuration = configuration; }
  void initialize(std::function<void(const std::vector<AdapterStatus>&)> onInitialized) override;
  void loadRewardedAd(const std::string& adUnitId, std::function<void(const AdLoadResult&)> onLoaded) override;

 private:
  class Ad;

  AdLoadResult load(const std::string& adUnitId);

  RequestConfiguration _configuration;
};

}  // namespace brisk
