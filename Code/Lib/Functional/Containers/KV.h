#pragma once

#include <utility>

namespace brisk::KV {

template <class K, class V>
constexpr std::pair<K, V> a(K key, V value) {
  return {std::move(key), std::move(value)};
}

}  // namespace brisk::KV
