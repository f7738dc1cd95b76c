#pragma once

#include <utility>

#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

class Remap;

/// The `AuthoredValue` of an immutable sequence `List`: it is written, copied and checked like the `Items` that it is
/// made from.
template <class List, class Items>
struct AuthoredAs {
  static void load(List& list, const ContentValue& content) {
    Items items;
    AuthoredValue<Items>::load(items, content);
    list = List(std::move(items));
  }

  static void copy(const List& from, List& to, const Remap& remap) {
    Items items;
    AuthoredValue<Items>::copy(from.items(), items, remap);
    to = List(std::move(items));
  }

  /// By their items: a copy is another list.
  static bool equals(const List& mine, const List& theirs, const Remap& pairs) requires requires {
    AuthoredValue<Items>::equals(mine.items(), theirs.items(), pairs);
  }
  { return AuthoredValue<Items>::equals(mine.items(), theirs.items(), pairs); }

  static void check(List& list, auto& check) { check.visit(list.items()); }
  static bool isEmpty(const List& list) { return list.items().empty(); }
};

}  // namespace brisk
