#include "Platform/LocalServices.h"

#include "Engine/Core/Clock.h"

namespace brisk {
namespace {

std::optional<std::string> fileIn(const std::optional<std::string>& folder, const char* name) {
  return folder ? std::optional(*folder + "/" + name) : std::nullopt;
}

}  // namespace

LocalServices::LocalServices(const std::optional<std::string>& saveFolder, ServiceMode mode)
    : _analytics(fileIn(saveFolder, "analytics.jsonl")),
      _remoteConfig(fileIn(saveFolder, "remote-config.json")),
      _store(fileIn(saveFolder, "purchases.json")) {
  for (StandIn* service : all()) service->setMode(mode);
}

LocalServices::~LocalServices() { finishDeliveries(); }

void LocalServices::onFrame() {
  for (StandIn* service : all()) service->advance(Clock::unscaledDeltaTime());
}

void LocalServices::finishDeliveries() {
  for (StandIn* service : all()) service->finishDelivery();
}

}  // namespace brisk
