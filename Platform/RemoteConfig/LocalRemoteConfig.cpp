#include "Platform/RemoteConfig/LocalRemoteConfig.h"

#include <fmt/core.h>

#include <filesystem>

#include "Engine/Assets/Content.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/StandardJson.h"
#include "Engine/Core/TextFile.h"
#include "Platform/RemoteConfig/ServedConfig.h"

namespace brisk {
namespace {

constexpr float watchPeriod = 1;
/// A larger file is refused unread: every frame would wait for it.
constexpr std::uintmax_t largestOverrides = 1 << 20;

bool isTooLarge(const std::string& path) {
  std::error_code unreadable;
  const std::uintmax_t size = std::filesystem::file_size(path, unreadable);
  return !unreadable && size > largestOverrides;
}

ConfigValues authoredValues() {
  if (!Content::contains(LocalRemoteConfig::contentId)) return {};
  return Content::load<ServedConfig>(LocalRemoteConfig::contentId)->values();
}

std::optional<std::string> readOverrides(const std::optional<std::string>& path, bool isTooLarge) {
  if (!path) return std::nullopt;
  // Served as no text, which fails the fetch.
  if (isTooLarge) return std::string();
  return TextFile::readRegular(*path);
}

/// Nothing when the overrides are not a JSON object.
std::optional<ConfigValues> servedValues(ConfigValues values, const std::optional<std::string>& overrides) {
  if (!overrides) return values;
  const auto json = StandardJson::parse(*overrides);
  if (!json || !json->asObject()) return std::nullopt;
  for (const auto& [key, value] : *json->asObject()) {
    values.insert_or_assign(key, ConfigValue(value.asString() ? *value.asString() : value.toString()));
  }
  return values;
}

std::vector<std::string> keysThatDiffer(const ConfigValues& before, const ConfigValues& now) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : now) {
    if (!before.contains(key) || before.at(key) != value) keys.push_back(key);
  }
  for (const auto& [key, value] : before) {
    if (!now.contains(key)) keys.push_back(key);
  }
  return keys;
}

}  // namespace

Task<> LocalRemoteConfig::fetch(int cacheExpirationSeconds) {
  Task<> task;
  const bool isFresh = _info.lastFetchStatus == LastFetchStatus::Success &&
                       Calendar::utcTicks() - _info.fetchTime < cacheExpirationSeconds * Calendar::ticksPerSecond;
  after(latency, [this, task, download = isFresh ? nullptr : startDownload()] {
    if (download) take(download->get());
    deliver([task] { task.end(TaskOutcome::Completed); });
  });
  return task;
}

Task<> LocalRemoteConfig::activate() {
  Task<> task;
  after(0, [this, task] {
    _active = _fetched;
    deliver([task] { task.end(TaskOutcome::Completed); });
  });
  return task;
}

std::optional<ConfigValue> LocalRemoteConfig::value(const std::string& key) const {
  return _active->contains(key) ? std::optional(_active->at(key)) : std::nullopt;
}

void LocalRemoteConfig::addUpdateListener(UpdateListener listener) {
  if (_listeners.empty() && _overridesPath) watchOverrides();
  _listeners.push_back(std::move(listener));
}

LocalRemoteConfig::PendingDownload LocalRemoteConfig::startDownload(Overrides known) const {
  // The content is the main thread's.
  auto work = [path = _overridesPath, authored = authoredValues(), known = std::move(known), isFailing = isFailing()] {
    Download download{.isTooLarge = path && isTooLarge(*path)};
    download.overrides = std::make_shared<const std::optional<std::string>>(readOverrides(path, download.isTooLarge));
    download.isUnchanged = known && *download.overrides == *known;
    if (isFailing || download.isUnchanged) return download;
    if (auto values = servedValues(authored, *download.overrides)) {
      download.values = std::make_shared<const ConfigValues>(std::move(*values));
    }
    return download;
  };
  return std::make_shared<std::future<Download>>(std::async(std::launch::async, std::move(work)));
}

bool LocalRemoteConfig::take(const Download& download) {
  if (download.isTooLarge) {
    EngineLog::warning(fmt::format("{} is larger than {} bytes, and is not read", *_overridesPath, largestOverrides));
  }
  _overrides = download.overrides;
  if (!download.values) {
    _info.lastFetchStatus = LastFetchStatus::Failure;
    return false;
  }
  _fetched = download.values;
  _info = {LastFetchStatus::Success, Calendar::utcTicks()};
  return true;
}

void LocalRemoteConfig::watchOverrides() {
  after(watchPeriod - latency, [this] {
    after(latency, [this, download = startDownload(_overrides)] {
      watchOverrides();
      const Download read = download->get();
      if (!read.isUnchanged) announceChange(read);
    });
  });
}

void LocalRemoteConfig::announceChange(const Download& download) {
  const SharedConfigValues before = _fetched;
  const RemoteConfigError error = take(download) ? RemoteConfigError::None : RemoteConfigError::ConfigUpdateNotFetched;
  deliver([listeners = _listeners, update = ConfigUpdate{error, keysThatDiffer(*before, *_fetched)}] {
    for (const UpdateListener& listener : listeners) listener(update);
  });
}

}  // namespace brisk
