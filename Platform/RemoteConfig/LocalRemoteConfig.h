#pragma once

#include "Platform/Local/StandIn.h"
#include "Platform/RemoteConfig/IRemoteConfig.h"

namespace brisk {

/// Serves the content's values, overridden by the members of a JSON file. A change to that file is a real-time update.
class LocalRemoteConfig final : public IRemoteConfig, public StandIn {
 public:
  static constexpr const char* contentId = "Common/Services/RemoteConfig";

  explicit LocalRemoteConfig(std::optional<std::string> overridesPath) : _overridesPath(std::move(overridesPath)) {}

  Task<> fetch(int cacheExpirationSeconds) override;
  ConfigInfo info() const override { return _info; }
  Task<> activate() override;
  ConfigValues allValues() const override { return _active; }
  std::optional<ConfigValue> value(const std::string& key) const override;
  void addUpdateListener(UpdateListener listener) override;

 private:
  std::optional<std::string> readOverrides() const;
  /// Answers whether it succeeded.
  bool download();
  void watchOverrides();
  void announceChange();

  std::optional<std::string> _overridesPath;
  /// The file's text at the last download.
  std::optional<std::string> _overrides;
  ConfigValues _fetched;
  ConfigValues _active;
  ConfigInfo _info;
  std::vector<UpdateListener> _listeners;
};

}  // namespace brisk
