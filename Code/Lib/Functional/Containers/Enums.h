#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/EnumNames.h"

namespace brisk {

template <class E>
struct Enums {
  /// Every value, ordered by its number read as unsigned: negative ones come last.
  static const std::vector<E>& values() {
    static const std::vector<E> all = [] {
      std::vector<E> ordered(enumValues<E>().begin(), enumValues<E>().end());
      std::stable_partition(ordered.begin(), ordered.end(), [](E value) { return value >= E(); });
      return ordered;
    }();
    return all;
  }
};

}  // namespace brisk
