#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/OrderedMap.h"

namespace brisk {

/// A shared dictionary that never changes, walked in insertion order: cheap to copy, and equal only to its own copies.
/// The updates that end in an underscore answer a fresh dictionary.
///
///     counts.set(counts.value().setItem_(id, counts.value().get_(id).getOrElse(0) + 1));
template <class K, class V>
class ReadOnlyDict {
 public:
  using key_type = K;
  using mapped_type = V;
  using Entries = OrderedMap<K, V, KeyHash<K>>;

  ReadOnlyDict() = default;
  ReadOnlyDict(Entries entries) : _entries(std::make_shared<const Entries>(std::move(entries))) {}
  ReadOnlyDict(std::initializer_list<std::pair<K, V>> pairs) {
    Entries entries;
    for (const auto& [key, value] : pairs) entries.set(key, value);
    *this = std::move(entries);
  }

  /// Looks at entries that their owner may still change, so it is not for cells.
  static ReadOnlyDict viewOf(std::shared_ptr<const Entries> entries) {
    ReadOnlyDict view;
    view._entries = std::move(entries);
    return view;
  }

  const Entries& entries() const {
    static const Entries noEntries;
    return _entries ? *_entries : noEntries;
  }

  auto begin() const { return entries().begin(); }
  auto end() const { return entries().end(); }
  auto find(const K& key) const { return entries().find(key); }
  std::size_t size() const { return entries().size(); }
  int count() const { return static_cast<int>(size()); }
  bool empty() const { return entries().empty(); }
  bool contains(const K& key) const { return entries().contains(key); }

  /// Throws `std::out_of_range` for a missing key.
  const V& operator[](const K& key) const { return entries().at(key); }

  Option<V> get_(const K& key) const {
    const auto found = find(key);
    return found != end() ? Option<V>(found->second) : Option<V>();
  }

  /// A key that is already there keeps its place.
  [[nodiscard]] ReadOnlyDict setItem_(const K& key, V value) const {
    Entries copy = entries();
    copy.set(key, std::move(value));
    return copy;
  }

  [[nodiscard]] ReadOnlyDict add_(const K& key, V value) const { return setItem_(key, std::move(value)); }

  [[nodiscard]] ReadOnlyDict removeItem_(const K& key) const {
    Entries copy = entries();
    copy.erase(key);
    return copy;
  }

  friend bool operator==(const ReadOnlyDict& a, const ReadOnlyDict& b) { return a._entries == b._entries; }

 private:
  std::shared_ptr<const Entries> _entries;
};

}  // namespace brisk
