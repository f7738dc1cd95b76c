#pragma once

#include <future>
#include <memory>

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
  SharedConfigValues allValues() const override { return _active; }
  std::optional<ConfigValue> value(const std::string& key) const override;
  void addUpdateListener(UpdateListener listener) override;

 private:
  /// The file's text, nothing when there is none.
  using Overrides = std::shared_ptr<const std::optional<std::string>>;
  struct Download {
    Overrides overrides;
    bool isTooLarge = false;
    /// Whether the text is what the last download read; it is then not parsed again.
    bool isUnchanged = false;
    /// Nothing when the fetch fails.
    SharedConfigValues values;
  };
  using PendingDownload = std::shared_ptr<std::future<Download>>;

  /// Reads and parses on a thread of its own, since a large file would stall a frame. The answer is taken when the
  /// request's latency has passed, which keeps a run the same whatever the threads do meanwhile. A text equal to
  /// `known` is not parsed.
  PendingDownload startDownload(Overrides known = nullptr) const;
  /// Answers whether it succeeded.
  bool take(const Download& download);
  void watchOverrides();
  void announceChange(const Download& download);

  std::optional<std::string> _overridesPath;
  /// The file's text at the last download.
  Overrides _overrides = std::make_shared<const std::optional<std::string>>();
  SharedConfigValues _fetched = std::make_shared<const ConfigValues>();
  SharedConfigValues _active = _fetched;
  ConfigInfo _info;
  std::vector<UpdateListener> _listeners;
};

}  // namespace brisk
