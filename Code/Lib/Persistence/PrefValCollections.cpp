/*
 * Ties the list and dictionary cells to `StoredCollection`, which reads at construction and
 * rewrites on a set. The dictionaries here differ only in their converters: text passes unchanged,
 * while numbers travel as decimal text and an entry that fails to parse is left out.
 */
#include "Code/Lib/Persistence/PrefValCollections.h"

#include <functional>

#include "Code/Lib/Persistence/StoredNumber.h"

namespace brisk {

namespace {

using Texts = ReadOnlyList<std::string>;

constexpr std::identity unchanged;

std::string decimalText(std::int64_t number) { return std::to_string(number); }

}  // namespace

PrefValStringArray::PrefValStringArray(const std::string& key)
    : IRxRef(RxRef<Texts>::writingThrough(StoredCollection(key).readArray(), [key](const Texts& texts) {
        StoredCollection(key).writeArray(texts.items());
      })) {}

PrefValStringDictionary::PrefValStringDictionary(const std::string& key)
    : PrefValDictionary(key, unchanged, unchanged, unchanged, unchanged) {}

// A stored "3000000000" saturates to 2147483647 instead of losing its entry.
PrefValStringIntDictionary::PrefValStringIntDictionary(const std::string& key)
    : PrefValDictionary(key, unchanged, unchanged, decimalText, storedInt) {}

PrefValStringLongDictionary::PrefValStringLongDictionary(const std::string& key)
    : PrefValDictionary(key, unchanged, unchanged, decimalText, storedLong) {}

}  // namespace brisk
