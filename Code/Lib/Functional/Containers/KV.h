/*
 * Builds key-value pairs, and lets them be loaded, copied, compared and checked as content by
 * passing each step on to the key and then the value.
 */
#pragma once

#include <utility>

#include "Engine/Assets/AuthoredValue.h"

namespace brisk {

namespace KV {

// The types are deduced by value, so a string literal makes a `const char*` key, not a
// `std::string`.
template <class K, class V>
constexpr std::pair<K, V> a(K key, V value) {
  return {std::move(key), std::move(value)};
}

}  // namespace KV

/// In content: `[key, value]`.
template <class K, class V>
struct AuthoredValue<std::pair<K, V>> {
  static void load(std::pair<K, V>& pair, const auto& content) {
    const auto items = content.items(2);
    items[0].loadInto(pair.first);
    items[1].loadInto(pair.second);
  }

  static void copy(const std::pair<K, V>& from, std::pair<K, V>& to, const auto& remap) {
    copyAuthored(from.first, to.first, remap);
    copyAuthored(from.second, to.second, remap);
  }

  // Exists only when both halves can be compared.
  static bool equals(const std::pair<K, V>& mine, const std::pair<K, V>& theirs,
                     const auto& pairs) requires Comparable<K> && Comparable<V> {
    return sameAuthored(mine.first, theirs.first, pairs) && sameAuthored(mine.second, theirs.second, pairs);
  }

  static void check(std::pair<K, V>& pair, auto& check) {
    check.visit(pair.first);
    check.visit(pair.second);
  }
};

}  // namespace brisk
