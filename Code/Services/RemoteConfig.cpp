/*
 * Brings the remote configuration from the online service into the game. Once Firebase is ready, a
 * chain of static steps runs: fetch, check of the fetch status, activation, then publication to
 * `_allValues`. The listener for live updates is added only after the first activation, and each
 * update without an error is activated and published again from the main thread. The steps look
 * the object up through `instance()`, so a late callback holds no pointer to one that was reset.
 */
#include "Code/Services/RemoteConfig.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "Code/Lib/Functional/Log.h"
#include "Code/Services/FirebaseInit.h"
#include "Code/Services/OnMainThread.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Platform/OnlineServices.h"
#include "Platform/RemoteConfig/IRemoteConfig.h"

namespace brisk {
namespace {

constexpr int cacheExpirationSeconds = 10 * 60;

std::unique_ptr<RemoteConfig> current;

const LoadTimeReset loadTimeReset{"RemoteConfig", &RemoteConfig::resetStatics, ResetOrder::Services};

IRemoteConfig& service() { return OnlineServices::current().remoteConfig(); }

// Subtracts the Unix epoch from the engine's ticks and divides down to whole seconds, dropping any
// fraction. The text is in UTC, not local time.
std::string lastFetchTime() {
  const std::time_t seconds = (service().info().fetchTime - Calendar::unixEpochTicks) / Calendar::ticksPerSecond;
  return fmt::format("{:%F %T}", fmt::gmtime(seconds));
}

/// Answers whether there is something new to activate. Runs on the service's thread.
bool logUpdate(const ConfigUpdate& update) {
  if (update.error != RemoteConfigError::None) {
    Log::error(fmt::format("Error occurred while listening: {}", enumName(update.error)));
    return false;
  }
  Log::info(fmt::format("Auto-fetch has received a new config. Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
  return true;
}

}  // namespace

RemoteConfig& RemoteConfig::instance() {
  if (!current) current.reset(new RemoteConfig());
  return *current;
}

void RemoteConfig::resetStatics() {
  // Ends the wait for Firebase before the object goes. The next call of `instance()` makes a new
  // one, which waits and fetches again.
  if (current) current->_readiness.dispose();
  current.reset();
}

RemoteConfig::RemoteConfig() : _readiness(FirebaseInit::instance().subscribe([] { fetch(); })) {}

void RemoteConfig::fetch() {
  resultOf(service().fetch(cacheExpirationSeconds)).subscribe([](TaskOutcome outcome) {
    if (outcome != TaskOutcome::Completed) return EngineLog::error("Retrieval hasn't finished.");
    onFetched();
  });
}

void RemoteConfig::onFetched() {
  // A completed task can still stand for a failed fetch, so the status decides. On failure nothing
  // is activated or published, and no listener is added.
  if (const LastFetchStatus status = service().info().lastFetchStatus; status != LastFetchStatus::Success) {
    return Log::error(
        fmt::format("FirebaseRemoteConfig fetchComplete was unsuccessful\nLastFetchStatus: {}", enumName(status)));
  }
  resultOf(service().activate()).subscribe([time = lastFetchTime()] {
    publish();
    service().addUpdateListener([](const ConfigUpdate& update) {
      if (logUpdate(update)) MainThread::enqueue([] { activateUpdate(); });
    });
    EngineLog::info(fmt::format("Remote data loaded and ready for use. Last fetch time {}.", time));
  });
}

void RemoteConfig::activateUpdate() {
  resultOf(service().activate()).subscribe([time = lastFetchTime()] {
    EngineLog::info(fmt::format("Remote data loaded and ready (last fetch time {}).", time));
    publish();
  });
}

void RemoteConfig::publish() { instance()._allValues.push(service().allValues()); }

}  // namespace brisk
