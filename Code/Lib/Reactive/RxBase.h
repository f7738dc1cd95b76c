#pragma once

#include "Code/Lib/Reactive/Core/Adapters.h"

namespace brisk::RxBase {

/// Stores `newValue` unless it equals `oldValue`, and tells whether it did. Despite the name, nothing here is atomic.
template <class T, class Comparer>
bool compareAndSet(Comparer&& comparer, T& oldValue, const T& newValue) {
  if (comparer(oldValue, newValue)) return false;
  oldValue = newValue;
  return true;
}

}  // namespace brisk::RxBase
