#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Persistence/StoredCollection.h"
#include "Code/Lib/Reactive/RxRef.h"

// Lists and dictionaries that survive a restart, on the terms of PrefVal.h. They start empty, and every set rewrites
// the whole collection.

namespace brisk {

class PrefValStringArray : public IRxRef<ReadOnlyList<std::string>> {
 public:
  explicit PrefValStringArray(const std::string& key);
};

/// A dictionary whose keys are stored as text and whose values as `Stored`. The two converters that read answer either
/// their result or an `Option` of it; an entry on which one of them answers `None` or throws is logged and skipped.
template <class K, class V, class Stored>
class PrefValDictionary : public IRxRef<ReadOnlyDict<K, V>> {
  using Dict = ReadOnlyDict<K, V>;

 public:
  template <class KeyToString, class StringToKey, class ValueToStored, class StoredToValue>
  PrefValDictionary(const std::string& key, KeyToString keyToString, StringToKey stringToKey,
                    ValueToStored valueToStored, StoredToValue storedToValue)
      : IRxRef<Dict>(RxRef<Dict>::writingThrough(read(StoredCollection(key), stringToKey, storedToValue),
                                                 writer(StoredCollection(key), keyToString, valueToStored))) {}

 private:
  static Dict read(const StoredCollection& stored, auto& stringToKey, auto& storedToValue) {
    typename Dict::Entries entries;
    stored.readEntries<Stored>([&](const std::string& keyText, const Stored& storedValue) {
      const Option<V> value(storedToValue(storedValue));
      const Option<K> key = value ? Option<K>(stringToKey(keyText)) : None;
      if (key) entries.set(*key, *value);
      return key.isSome();
    });
    return entries;
  }

  static auto writer(const StoredCollection& stored, auto keyToString, auto valueToStored) {
    return [=](const Dict& dict) {
      // Converted as a whole first, so that a converter that throws leaves the stored collection as it was.
      std::vector<std::pair<std::string, Stored>> entries;
      for (const auto& [key, value] : dict) entries.emplace_back(keyToString(key), valueToStored(value));
      stored.writeEntries(entries);
    };
  }
};

template <class K, class V>
using PrefValStringStringDictionary = PrefValDictionary<K, V, std::string>;

template <class K, class V>
using PrefValStringFloatDictionary = PrefValDictionary<K, V, float>;

class PrefValStringDictionary : public PrefValStringStringDictionary<std::string, std::string> {
 public:
  explicit PrefValStringDictionary(const std::string& key);
};

class PrefValStringIntDictionary : public PrefValStringStringDictionary<std::string, int> {
 public:
  explicit PrefValStringIntDictionary(const std::string& key);
};

class PrefValStringLongDictionary : public PrefValStringStringDictionary<std::string, std::int64_t> {
 public:
  explicit PrefValStringLongDictionary(const std::string& key);
};

}  // namespace brisk
