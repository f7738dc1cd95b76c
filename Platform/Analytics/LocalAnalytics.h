#pragma once

#include <optional>

#include "Platform/Analytics/IAnalytics.h"
#include "Platform/Local/StandIn.h"

namespace brisk {

class LogFile;

/// Appends each event to a bounded file, as one line `{"name": ..., "params": {...}}`. It reports no crashes.
class LocalAnalytics final : public IAnalytics, public StandIn {
 public:
  explicit LocalAnalytics(std::optional<std::string> path);
  ~LocalAnalytics() override;

  Task<DependencyStatus> checkAndFixDependencies() override;
  void createDefaultApp() override;
  CrashReporting& crashReporting() override { return _crashReporting; }
  void setCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
  void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::optional<std::string> _path;
  std::unique_ptr<LogFile> _file;
  CrashReporting _crashReporting;
  bool _isCollecting = false;
};

}  // namespace brisk
