#pragma once

#include <string>
#include <vector>

#include "Platform/Analytics/AnalyticsParameter.h"
#include "Platform/Task.h"

namespace brisk {

enum class DependencyStatus { Available, UnavailableOther };

struct CrashReporting {
  bool collectionEnabled = false;
  bool uncaughtExceptionsAreFatal = false;
};

/// Usage events and crash reports. For the main thread.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  /// Nothing else may be called before this has answered `Available`.
  virtual Task<DependencyStatus> checkAndFixDependencies() = 0;
  virtual void createDefaultApp() = 0;
  virtual CrashReporting& crashReporting() = 0;
  virtual void setCollectionEnabled(bool enabled) = 0;
  virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace brisk
