#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>

#include "Code/Lib/Functional/Equality.h"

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
    return detail::isNan(value) ? 0 : static_cast<std::uint32_t>(std::hash<T>()(value));
  } else if constexpr (detail::isTuple<T>) {
    std::uint32_t hash = 0;
    std::apply([&hash](const auto&... parts) { ((hash = (hash * hashMultiplier) ^ hashCode(parts)), ...); }, value);
    return hash;
  } else {
    return static_cast<std::uint32_t>(std::hash<T>()(value));
  }
}

struct TupleHash {
  template <class Tuple>
  std::size_t operator()(const Tuple& key) const {
    return hashCode(key);
  }
};

/// The standard hash, extended to pairs and tuples.
template <class Key>
using KeyHash = std::conditional_t<detail::isTuple<Key>, TupleHash, std::hash<Key>>;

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
