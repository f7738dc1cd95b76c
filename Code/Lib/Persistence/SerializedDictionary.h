#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Exts/Matching.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Functional/Text.h"
#include "Code/Lib/Functional/Validation.h"
#include "Engine/Assets/AnyKind.h"
#include "Engine/Core/Runtime.h"

namespace brisk {

/// An authored list of pairs, read as a dictionary that is built on first use. Of pairs with one key, the first gives
/// the place and the last the value. While the game plays, writes change only that dictionary; in a tool they edit the
/// pairs. In content it is a map or, where the keys are no scalars, a list of `{_key: ..., _value: ...}`.
template <class K, class V>
class SerializedTable {
 public:
  using key_type = K;
  using mapped_type = V;
  using Entries = typename ReadOnlyDict<K, V>::Entries;

  class Pair {
   public:
    Pair() = default;
    Pair(K key, V value) : _key(std::move(key)), _value(std::move(value)) {}

    const K& key() const { return _key; }
    const V& value() const { return _value; }
    std::string toString() const { return toText(_key) + " => " + toText(_value); }

   private:
    friend struct AuthoredValue<SerializedTable>;

    K _key{};
    V _value{};
    AUTHORED_FIELDS(_key, _value);
  };

  SerializedTable() = default;
  SerializedTable(std::initializer_list<Pair> pairs) : _pairs(pairs) {}
  explicit SerializedTable(const ReadOnlyDict<K, V>& entries) {
    for (const auto& [key, value] : entries) _pairs.emplace_back(key, value);
  }

  /// A copy has the pairs, and none of the writes made in play.
  SerializedTable(const SerializedTable& other) : _pairs(other._pairs) {}
  SerializedTable(SerializedTable&&) noexcept = default;
  SerializedTable& operator=(SerializedTable other) noexcept {
    _pairs = std::move(other._pairs);
    _dictionary = std::move(other._dictionary);
    return *this;
  }
  ~SerializedTable() = default;

  // The dictionary

  /// A live view. It stays with the dictionary that exists now, also after `resetCache`.
  ReadOnlyDict<K, V> dictionary() const { return ReadOnlyDict<K, V>::viewOf(built()); }
  Entries& dictionaryRW() { return *built(); }

  /// Throws `std::out_of_range` for a missing key.
  const V& operator[](const K& key) const { return entries().at(key); }
  Option<V> get(const K& key) const { return dictionary().get_(key); }
  bool tryGetValue(const K& key, V& value) const { return get(key).valOut(value); }
  bool containsKey(const K& key) const { return entries().contains(key); }
  bool contains(const K& key, const V& value) const { return get(key) == Some::a(value); }

  auto begin() const { return entries().begin(); }
  auto end() const { return entries().end(); }
  auto find(const K& key) const { return entries().find(key); }
  auto keys() const {
    return Exts::collect(dictionary(), [](const auto& entry) { return Some::a(entry.first); });
  }
  auto values() const {
    return Exts::collect(dictionary(), [](const auto& entry) { return Some::a(entry.second); });
  }

  /// Throws `std::invalid_argument`, and copies nothing, when there is too little room from `arrayIndex` on.
  void copyTo(std::span<std::pair<K, V>> array, std::size_t arrayIndex) const {
    if (arrayIndex > array.size() || array.size() - arrayIndex < entries().size()) {
      throw std::invalid_argument("The array has no room for the entries");
    }
    std::copy(begin(), end(), array.subspan(arrayIndex).begin());
  }

  // Writes

  static constexpr bool isReadOnly() { return false; }

  void set(const K& key, V value) {
    if (Runtime::isPlaying()) {
      dictionaryRW().set(key, std::move(value));
    } else {
      addEditorOnly(key, std::move(value));
    }
  }

  /// Overwrites like `set`.
  void add(const K& key, V value) { set(key, std::move(value)); }

  bool remove(const K& key) { return Runtime::isPlaying() ? dictionaryRW().erase(key) : removeFirstPair(hasKey(key)); }

  /// Removes the key only if it has this value.
  bool remove(const K& key, const V& value) {
    if (Runtime::isPlaying()) return contains(key, value) && dictionaryRW().erase(key);
    return removeFirstPair([&](const Pair& pair) { return hasKey(key)(pair) && sameValue(pair.value(), value); });
  }

  void clear() {
    if (Runtime::isPlaying()) {
      dictionaryRW().clear();
    } else {
      *this = {};
    }
  }

  // The authored pairs, in play or not

  const std::vector<Pair>& pairs() const { return _pairs; }
  /// Counts the pairs: repeated keys are included, and writes made in play are not.
  int count() const { return static_cast<int>(_pairs.size()); }
  /// This and `removeAt` throw `std::out_of_range` outside the pairs.
  const Pair& pairAt(int index) const { return _pairs.at(index); }

  void removeAt(int index) {
    _pairs.erase(_pairs.begin() + (&pairAt(index) - _pairs.data()));
    resetCache();
  }

  /// Replaces the first pair with this key, or appends one.
  void addEditorOnly(const K& key, V value) {
    Pair pair(key, std::move(value));
    if (const auto index = Exts::indexOf(_pairs, hasKey(key))) {
      _pairs[*index] = std::move(pair);
    } else {
      _pairs.push_back(std::move(pair));
    }
    resetCache();
  }

  /// Drops the dictionary, and with it the writes made in play.
  void resetCache() { _dictionary.reset(); }

 private:
  friend struct AuthoredValue<SerializedTable>;

  static auto hasKey(const K& key) {
    return [&key](const Pair& pair) { return sameValue(pair.key(), key); };
  }

  template <class Predicate>
  bool removeFirstPair(Predicate matches) {
    const Option<int> index = Exts::indexOf(_pairs, matches);
    if (index) removeAt(*index);
    return index.isSome();
  }

  const Entries& entries() const { return *built(); }

  const std::shared_ptr<Entries>& built() const {
    if (_dictionary) return _dictionary;
    auto dictionary = std::make_shared<Entries>();
    for (const Pair& pair : _pairs) {
      if (Some::opt(pair.key()).isNone()) throw std::invalid_argument("The key of a pair is not set");
      dictionary->set(pair.key(), pair.value());
    }
    return _dictionary = std::move(dictionary);
  }

  std::vector<Pair> _pairs;
  mutable std::shared_ptr<Entries> _dictionary;
};

/// A `SerializedTable` that, when keyed by an enum, can be required to have a pair for each of its values.
template <class K, class V>
class SerializedDictionary final : public SerializedTable<K, V>, public ICustomValidation {
 public:
  using Pair = typename SerializedTable<K, V>::Pair;
  using SerializedTable<K, V>::SerializedTable;

  /// Throws `std::invalid_argument` when all keys are required and one is repeated.
  Findings validate([[maybe_unused]] bool requireAllKeys) const override {
    if constexpr (std::is_enum_v<K>) {
      const auto extra = [](const Pair& pair) { return Some::a(Error("Extra key `" + toText(pair.key()) + "`")); };
      const auto missing = [](K key) { return Some::a(Error("Missing key `" + toText(key) + "`")); };
      if (requireAllKeys) {
        return Exts::matchWithCollect<Error>(this->pairs(), enumValues<K>(), &Pair::key, std::identity(), extra,
                                             missing);
      }
    }
    return {};
  }

  bool operator==(const SerializedDictionary&) const = delete;
};

/// A table whose values are shared, may be of any kind registered in the family `V`, and may be unset.
template <class K, class V>
using SerializedDictionaryRefValue = SerializedTable<K, AnyKind<V>>;

template <class K, class V>
struct AuthoredValue<SerializedTable<K, V>> {
  using Table = SerializedTable<K, V>;
  using Pairs = std::vector<typename Table::Pair>;

  static void load(Table& table, const auto& content) {
    table.resetCache();
    if (!content.isMap()) return AuthoredValue<Pairs>::load(table._pairs, content);
    const auto entries = content.entries();
    table._pairs = Pairs(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      entries[i].key.loadInto(table._pairs[i]._key);
      entries[i].value.loadInto(table._pairs[i]._value);
    }
  }

  static void copy(const Table& from, Table& to, const Remap& remap) {
    to.resetCache();
    AuthoredValue<Pairs>::copy(from._pairs, to._pairs, remap);
  }

  /// By their pairs, which is what a copy takes.
  static bool equals(const Table& mine, const Table& theirs, const Remap& remap) requires requires {
    AuthoredValue<Pairs>::equals(mine._pairs, theirs._pairs, remap);
  }
  { return AuthoredValue<Pairs>::equals(mine._pairs, theirs._pairs, remap); }

  static void check(Table& table, auto& check) {
    for (const auto& pair : table._pairs) {
      check.visit(pair.key());
      check.visit(pair.value());
    }
  }

  static bool isEmpty(const Table& table) { return table._pairs.empty(); }
};

template <class K, class V>
struct AuthoredValue<SerializedDictionary<K, V>> : AuthoredValue<SerializedTable<K, V>> {
  static void check(SerializedDictionary<K, V>& table, ContentCheck& check) {
    AuthoredValue<SerializedTable<K, V>>::check(table, check);
    table.check(check);
  }
};

}  // namespace brisk
