#pragma once

#include <functional>
#include <utility>

#include "Code/Lib/Functional/Hash.h"
#include "Engine/Core/OrderedMap.h"

namespace brisk {

/// A function that is computed once for each key. `Hash` and `Equal` say which keys are the same.
template <class K, class V, class Hash = KeyHash<K>, class Equal = std::equal_to<K>>
class Memo {
 public:
  using Cache = OrderedMap<K, V, Hash, Equal>;

  explicit Memo(std::function<V(const K&)> f) : _f(std::move(f)) {}
  static Memo a(std::function<V(const K&)> f) { return Memo(std::move(f)); }

  /// The reference holds until `clear`. When the function throws, nothing is kept.
  V& get(const K& key) {
    V* known = _cache.get(key);
    return known ? *known : _cache.set(key, _f(key));
  }

  Cache& cache() { return _cache; }
  void clear() { _cache.clear(); }

 private:
  Cache _cache;
  std::function<V(const K&)> _f;
};

}  // namespace brisk
