#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace brisk {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, int64_t> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace brisk
