#pragma once

#include "Engine/Core/OrderedTable.h"

namespace brisk {

/// A hash set that is walked in insertion order.
template <class Key, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using OrderedSet = OrderedTable<Key, Key, Hash, Equal>;

}  // namespace brisk
