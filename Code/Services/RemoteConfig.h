#pragma once

#include "Code/Lib/Reactive/Subject.h"
#include "Platform/RemoteConfig/ConfigValue.h"

namespace brisk {

/// Fetches and activates the remote configuration once Firebase is ready, and again after each real-time update.
/// The game reads it through `RemoteConfigValue`.
class RemoteConfig {
 public:
  static RemoteConfig& instance();
  static void resetStatics();

  /// Every active value, after each activation. It does not replay.
  IRxObservable<SharedConfigValues> allValues() const { return _allValues; }

 private:
  RemoteConfig();

  static void fetch();
  static void onFetched();
  static void activateUpdate();
  static void publish();

  Subject<SharedConfigValues> _allValues;
  IDisposable _readiness;
};

}  // namespace brisk
