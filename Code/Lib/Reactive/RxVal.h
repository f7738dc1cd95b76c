#pragma once

#include <map>
#include <string>

#include "Code/Lib/Reactive/IObserver.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/Reactive/RecomputeValue.h"

/// The ways to make a read-only reactive value.
namespace brisk::RxVal {

/// A constant.
template <class T>
IRxVal<T> a(const T& value) {
  return IRxVal<T>(rx::constantValue(rx::valueType<T>, &value));
}
inline IRxVal<std::string> a(const char* text) { return a<std::string>(text); }

/// The one constant for this value, kept for the life of the process. `T` must be ordered.
template <class T>
IRxVal<T> cached(const T& value) {
  static std::map<T, IRxVal<T>> cache;
  IRxVal<T>& constant = cache[value];
  if (!constant.isAssigned()) constant = a(value);
  return constant;
}
IRxVal<std::string> cached(const char* text);

/// The stuff of new operators. While it has subscribers, it takes what `subscribeToSource(IObserver<T>)` pushes;
/// while it has none, every read asks `recomputeValue`.
template <class T, class F>
IRxVal<T> derived(const T& initialValue, const RecomputeValue::Of<T>& recomputeValue, F subscribeToSource) {
  return IRxVal<T>(rx::derivedValue(rx::valueType<T>, &initialValue, recomputeValue.erased,
                                    rx::sourceFn<T>(std::move(subscribeToSource))));
}

template <class T, class F, class Comparer>
IRxVal<T> derived(const T& initialValue, const RecomputeValue::Of<T>& recomputeValue, F subscribeToSource,
                  Comparer comparer) {
  return IRxVal<T>(rx::derivedValue(rx::valueType<T>, &initialValue, recomputeValue.erased,
                                    rx::sourceFn<T>(std::move(subscribeToSource)),
                                    rx::comparing<T>(std::move(comparer))));
}

}  // namespace brisk::RxVal
