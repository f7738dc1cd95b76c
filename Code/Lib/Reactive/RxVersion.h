#pragma once

#include <cstdint>
#include <string>

namespace brisk {

/// How many changes one reactive value has accepted. Versions of different values have nothing to do with each other.
struct RxVersion {
  std::uint64_t version = 0;

  RxVersion next() const { return {version + 1}; }
  RxVersion& operator++() { return *this = next(); }
  bool operator==(const RxVersion&) const = default;

  std::uint32_t hashCode() const { return static_cast<std::uint32_t>(version ^ (version >> 32U)); }
  std::string asString() const { return std::to_string(version); }
  std::string toString() const { return "RxVersion(" + asString() + ")"; }
};

}  // namespace brisk
