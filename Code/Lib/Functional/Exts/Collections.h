#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Functional/Text.h"
#include "Engine/Core/TypeName.h"

/// Lookups that answer an `Option`, for any list or dictionary. The copy-on-write updates (`add_`, `set_`, `remove_`,
/// `setItem_`, `removeItem_`) are members of `ReadOnlyList` and `ReadOnlyDict`.
namespace brisk::Exts {

template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};

template <class List>
requires(!Dictionary<List>) Option<ElementOf<const List>> get(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) return None;
  return Option<ElementOf<const List>>(list[index]);
}

template <Dictionary Dict>
Option<typename Dict::mapped_type> get(const Dict& dict, const typename Dict::key_type& key) {
  const auto found = dict.find(key);
  if (found == dict.end()) return None;
  return Some::a(found->second);
}

/// Like `get`, but a miss explains itself and lists the keys that exist.
template <Dictionary Dict, class K = typename Dict::key_type, class V = typename Dict::mapped_type>
Either<std::string, V> getE(const Dict& dict, const typename Dict::key_type& key) {
  if (auto value = get(dict, key)) return Right<V>(std::move(*value));
  const auto keyText = [](const auto& entry) { return toText(entry.first); };
  return Left("`" + toText(key) + "` not found in Dictionary<" + shortTypeText<K>() + ", " + shortTypeText<V>() +
              ">. Keys=[" + mkStr(dict, keyText, ", ") + "]");
}

/// Accumulates in place; a missing key starts at `value`.
template <Dictionary Dict>
void add(Dict& dict, const typename Dict::key_type& key, float value) {
  dict[key] += value;
}

/// The list itself, not a copy, if it has an element.
template <class List>
Option<std::reference_wrapper<const List>> asNonEmpty(const List& list) {
  return Some::opt(std::size(list) > 0, std::cref(list));
}

template <class List>
void asNonEmpty(const List&&) = delete;

/// Gathers the key/value pairs that `collector` answers. Of equal keys the last value wins.
template <class Range, class F>
auto collectToDictionary(const Range& items, F collector) {
  const auto pairs = collect(items, std::ref(collector));
  using Pair = ElementOf<decltype(pairs)>;
  using Dict = ReadOnlyDict<typename Pair::first_type, typename Pair::second_type>;
  typename Dict::Entries entries;
  for (const auto& [key, value] : pairs) entries.set(key, value);
  return Dict(std::move(entries));
}

}  // namespace brisk::Exts
