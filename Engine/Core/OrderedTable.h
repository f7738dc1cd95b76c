/*
 * Keeps entries in a linked list, in insertion order, beside a hash index from each key to its
 * list position. Lookups go through the index and walks through the list. The index can store list
 * iterators because list nodes do not move, and whatever adds or removes an entry must update both
 * containers.
 */
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace brisk {

/// What `OrderedMap` and `OrderedSet` share: entries that are walked in the order they were added and found
/// by hash. References and iterators stay valid until their own entry is erased.
template <class Key, class Entry, class Hash, class Equal>
class OrderedTable {
  using Entries = std::list<Entry>;
  // A set hands out read-only iterators, since changing an element in place would leave its key in
  // the index stale. In a map the key is already const.
  static constexpr bool isSet = std::is_same_v<Key, Entry>;

 public:
  using key_type = Key;
  using value_type = Entry;
  using const_iterator = typename Entries::const_iterator;
  using iterator = std::conditional_t<isSet, const_iterator, typename Entries::iterator>;

  OrderedTable() = default;
  template <class Iterator>
  OrderedTable(Iterator first, Iterator last) {
    // The first of several equal keys wins: a, b, a gives a, b.
    for (; first != last; ++first) insert(*first);
  }
  OrderedTable(std::initializer_list<Entry> entries) : OrderedTable(entries.begin(), entries.end()) {}
  // Inserts afresh, because a copied index would still point into the other table's list.
  OrderedTable(const OrderedTable& other) : OrderedTable(other.begin(), other.end()) {}
  // Moving a list hands over its nodes, so the iterators in the moved index stay valid.
  OrderedTable(OrderedTable&&) noexcept = default;
  OrderedTable& operator=(const OrderedTable& other) {
    // The copy is complete before anything is replaced, so a copy that throws leaves this table as
    // it was.
    if (this != &other) *this = OrderedTable(other);
    return *this;
  }
  OrderedTable& operator=(OrderedTable&&) noexcept = default;
  ~OrderedTable() = default;

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  bool contains(const Key& key) const { return _index.contains(key); }
  iterator find(const Key& key) {
    const auto found = _index.find(key);
    return found == _index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? end() : found->second;
  }

  /// Leaves an entry that already has the key as it is, and then answers false.
  std::pair<iterator, bool> insert(Entry entry) {
    if (const auto existing = find(keyOf(entry)); existing != end()) return {existing, false};
    const auto added = _entries.insert(_entries.end(), std::move(entry));
    // The key is read from the stored entry, as `entry` has been moved from.
    _index.emplace(keyOf(*added), added);
    return {added, true};
  }

  /// Whether there was such an entry.
  bool erase(const Key& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return false;
    // Copied out first, since erasing `found` destroys the iterator it holds.
    const auto position = found->second;
    _index.erase(found);
    _entries.erase(position);
    return true;
  }
  iterator erase(const_iterator position) {
    // The index goes first, while the entry that owns the key still exists. `position` must not be
    // `end()`; the result is the entry after it, so a walk can go on from there.
    _index.erase(keyOf(*position));
    return _entries.erase(position);
  }
  void clear() {
    _index.clear();
    _entries.clear();
  }

 private:
  static const Key& keyOf(const Entry& entry) {
    if constexpr (isSet) {
      return entry;
    } else {
      return entry.first;
    }
  }

  Entries _entries;
  std::unordered_map<Key, iterator, Hash, Equal> _index;
};

}  // namespace brisk
