#pragma once

#include <cstddef>
#include <string_view>  // The lightest header that declares std::hash.

namespace brisk {

/// One hash of several values, in which their order counts.
template <class... Values>
size_t hashOf(const Values&... values) {
  size_t seed = 0;
  ((seed ^= std::hash<Values>{}(values) + 0x9e3779b97f4a7c15U + (seed << 6) + (seed >> 2)), ...);
  return seed;
}

}  // namespace brisk
