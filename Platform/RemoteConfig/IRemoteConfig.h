#pragma once

#include <vector>

#include "Platform/RemoteConfig/ConfigValue.h"
#include "Platform/Task.h"

namespace brisk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class RemoteConfigError { None, ConfigUpdateNotFetched };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  /// Of the last successful fetch, in `Calendar` ticks.
  int64_t fetchTime = 0;
};

struct ConfigUpdate {
  RemoteConfigError error = RemoteConfigError::None;
  std::vector<std::string> updatedKeys;
};

/// Tuning values from a server. What has been fetched is seen only once it is activated. For the main thread; the
/// listeners are called on any.
class IRemoteConfig {
 public:
  using UpdateListener = std::function<void(const ConfigUpdate&)>;

  virtual ~IRemoteConfig() = default;

  /// Asks the server unless the last fetch is younger than the expiration. `info` tells how that went.
  virtual Task<> fetch(int cacheExpirationSeconds) = 0;
  virtual ConfigInfo info() const = 0;
  virtual Task<> activate() = 0;
  virtual SharedConfigValues allValues() const = 0;
  /// Nothing for a key that has no active value.
  virtual std::optional<ConfigValue> value(const std::string& key) const = 0;
  /// The listener hears of every change on the server, which has then been fetched but not activated.
  virtual void addUpdateListener(UpdateListener listener) = 0;
};

}  // namespace brisk
