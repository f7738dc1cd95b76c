#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace brisk {

/// Mixes the parts of a compound hash, in arithmetic that wraps.
inline constexpr std::uint32_t hashMultiplier = 397;

/// A 32-bit hash that agrees with `sameValue`. Types that carry no data hash to 0.
template <class T>
std::uint32_t hashCode(const T& value) {
  if constexpr (std::is_empty_v<T>) {
    return 0;
  } else if constexpr (requires { value.hashCode(); }) {
    return value.hashCode();
  } else if constexpr (std::is_floating_point_v<T>) {
    return value != value ? 0 : static_cast<std::uint32_t>(std::hash<T>()(value));
  } else if constexpr (requires { value.first, value.second; }) {
    return (hashCode(value.first) * hashMultiplier) ^ hashCode(value.second);
  } else {
    return static_cast<std::uint32_t>(std::hash<T>()(value));
  }
}

/// Marks a type whose `hashCode()` member also serves the standard containers.
template <class T>
concept HasHashCode = requires(const T& value) {
  value.hashCode();
};

}  // namespace brisk

template <brisk::HasHashCode T>
struct std::hash<T> {
  std::size_t operator()(const T& value) const { return value.hashCode(); }
};
