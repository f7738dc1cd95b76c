#pragma once

#include <stdexcept>

#include "Engine/Core/OrderedTable.h"

namespace brisk {

/// A hash map that is walked in insertion order. Replacing a value keeps its place.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap : public OrderedTable<Key, std::pair<const Key, Value>, Hash, Equal> {
  using Table = OrderedTable<Key, std::pair<const Key, Value>, Hash, Equal>;

 public:
  using mapped_type = Value;
  using Table::Table;

  /// Null when the key is absent.
  Value* get(const Key& key) { return valueIn(*this, key); }
  const Value* get(const Key& key) const { return valueIn(*this, key); }

  /// Throws when the key is absent.
  Value& at(const Key& key) { return present(get(key)); }
  const Value& at(const Key& key) const { return present(get(key)); }

  Value& operator[](const Key& key) {
    Value* existing = get(key);
    return existing != nullptr ? *existing : this->insert({key, Value()}).first->second;
  }

  /// Adds or replaces.
  Value& set(const Key& key, Value value) {
    if (Value* existing = get(key)) return *existing = std::move(value);
    return this->insert({key, std::move(value)}).first->second;
  }

 private:
  static auto* valueIn(auto& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  }

  static auto& present(auto* value) {
    if (value == nullptr) throw std::out_of_range("The given key was not present in the dictionary");
    return *value;
  }
};

}  // namespace brisk
