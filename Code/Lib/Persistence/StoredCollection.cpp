/*
 * Maps lists and dictionaries onto single store keys, made by joining the collection's key, an
 * infix and an index. Reading takes the count first and then visits the slots below it in order;
 * writing stores the count and then overwrites those same slots. Dictionary entries pass through a
 * caller's function that may refuse them, so one bad entry doesn't cost the rest.
 */
#include "Code/Lib/Persistence/StoredCollection.h"

#include "Code/Lib/Functional/Log.h"
#include "Engine/Core/Format.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {

namespace {

constexpr const char* countSuffix = "_count";
constexpr const char* elementInfix = "_";
constexpr const char* keyInfix = "_k_";
constexpr const char* valueInfix = "_v_";

// The overloads pick the store's text or float call from the argument's type, which lets the
// templates below serve both.
void read(const std::string& key, std::string& value) { value = PreferenceStore::instance().getString(key); }
void read(const std::string& key, float& value) { value = PreferenceStore::instance().getFloat(key); }
void write(const std::string& key, const std::string& value) { PreferenceStore::instance().setString(key, value); }
void write(const std::string& key, float value) { PreferenceStore::instance().setFloat(key, value); }

// An exception derived from `std::exception` counts as a refusal; anything else thrown passes
// through and ends the read.
bool succeeds(const std::function<bool()>& attempt) {
  try {
    return attempt();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::vector<std::string> StoredCollection::readArray() const {
  std::vector<std::string> elements(readCount());
  for (std::size_t i = 0; i < elements.size(); ++i) read(slot(elementInfix, i), elements[i]);
  return elements;
}

void StoredCollection::writeArray(const std::vector<std::string>& elements) const {
  // Going from five elements to three leaves slots 3 and 4 in the store, unread until a larger
  // count covers them and their values are overwritten.
  writeCount(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) write(slot(elementInfix, i), elements[i]);
}

template <class Stored>
void StoredCollection::readEntries(const std::function<bool(const std::string&, const Stored&)>& accept) const {
  const std::size_t count = readCount();
  for (std::size_t i = 0; i < count; ++i) {
    std::string keyText;
    Stored value{};
    read(slot(keyInfix, i), keyText);
    read(slot(valueInfix, i), value);
    if (succeeds([&] { return accept(keyText, value); })) continue;
    // Argument 1 is the collection's key and argument 2 the entry's own. The same message covers a
    // key that was refused.
    Log::error(
        format("Failed to parse value at index {0} for key '{1}' in PrefValStringStringDictionary. "
               "Key: {2}, Value: {3}",
               i, _key, keyText, value));
  }
}

template <class Stored>
void StoredCollection::writeEntries(const std::vector<std::pair<std::string, Stored>>& entries) const {
  writeCount(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    write(slot(keyInfix, i), entries[i].first);
    write(slot(valueInfix, i), entries[i].second);
  }
}

// The template bodies live in this file, so another stored type needs its own instantiations here
// as well as `read` and `write` overloads.
template void StoredCollection::readEntries(const std::function<bool(const std::string&, const std::string&)>&) const;
template void StoredCollection::readEntries(const std::function<bool(const std::string&, const float&)>&) const;
template void StoredCollection::writeEntries(const std::vector<std::pair<std::string, std::string>>&) const;
template void StoredCollection::writeEntries(const std::vector<std::pair<std::string, float>>&) const;

std::size_t StoredCollection::readCount() const {
  const int count = PreferenceStore::instance().getInt(_key + countSuffix);
  // Checked while still signed: as a `std::size_t`, -1 would be enormous, and `readArray`
  // allocates by this result.
  if (count >= 0 && count <= maxCount) return count;
  Log::error(format("The stored count {0} for key '{1}' is damaged; the collection reads as empty", count, _key));
  return 0;
}

void StoredCollection::writeCount(std::size_t count) const {
  PreferenceStore::instance().setInt(_key + countSuffix, static_cast<int>(count));
}

// With key "bag", infix "_k_" and index 2 this gives "bag_k_2".
std::string StoredCollection::slot(const char* infix, std::size_t index) const {
  return _key + infix + std::to_string(index);
}

}  // namespace brisk
