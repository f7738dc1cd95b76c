#pragma once

#include <vector>

#include "Code/Lib/Reactive/IRxVersioned.h"

namespace brisk::rx {

/// The untyped half of `anyThat`. `toOption` turns a matching value, or null, into a result.
ValueRef firstMatch(std::vector<IRxVersioned> sources, const ValueType& type, Fn<bool(const void*)> predicate,
                    Transform toOption, Action onComputeInvoke);

}  // namespace brisk::rx
