#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lib/Reactive/Future.h"
#include "Engine/Scene/Component.h"

namespace brisk {

struct AnalyticsParameter;

/// Starts analytics and crash reporting, and is the one way to send an event:
///
///     FirebaseInit::logAnalytics("Level_Start", {{"level", 3}, {"mode", "Endless"}});
class FirebaseInit final : public Component {
 public:
  /// One named value of an event. Whole numbers travel as longs and all others as doubles.
  struct Parameter {
    enum class Type : uint8_t { String = 1, Double = 2, Long = 3 };

    Parameter(std::string name, std::string value) : str(std::move(value)), key(std::move(name)), type(Type::String) {}
    Parameter(std::string name, double value) : key(std::move(name)), flt(value), type(Type::Double) {}
    Parameter(std::string name, std::integral auto value)
        : key(std::move(name)), lng(static_cast<int64_t>(value)), type(Type::Long) {}

    /// Both throw when `type` is none of the three.
    AnalyticsParameter toFirebase() const;
    std::string toString() const;

    std::string str;
    std::string key;
    double flt = 0;
    int64_t lng = 0;
    Type type;
  };

  /// The first call starts the services. Completes when they are ready, which may be never. Main thread only.
  static Future<Handle<FirebaseInit>> instance();

  /// Events wait, in order, until the services are ready. Never fails; any thread may call it.
  static void logAnalytics(std::string name, std::vector<Parameter> parameters = {});

  static void reset();
};

}  // namespace brisk
