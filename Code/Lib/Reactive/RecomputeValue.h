#pragma once

#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Reactive/Core/ValueOps.h"
#include "Code/Lib/Reactive/Core/WatchedSources.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Reactive/Val.h"

/// How a derived value without subscribers brings itself up to date when it is read.
namespace brisk::RecomputeValue {

template <class T>
struct Of {
  rx::Compute erased;

  /// A candidate value, or none when there is nothing new.
  Option<T> recompute() const {
    Option<T> candidate;
    if (erased) erased([&](const void* value) { candidate = Option<T>(rx::as<T>(value)); });
    return candidate;
  }
};

/// Always stores `currentValue` as the last seen one.
template <class T, class Equality = rx::DefaultEquality>
bool checkForValueChange(const T& currentValue, T& lastSeenValue, Equality eq = {}) {
  return !eq(std::exchange(lastSeenValue, currentValue), currentValue);
}

template <class T, class Equality = rx::DefaultEquality>
bool checkForValueChange(const T& currentValue, const Ref<T>& lastSeenValue, Equality eq = {}) {
  return checkForValueChange(currentValue, lastSeenValue.value(), std::move(eq));
}

inline std::vector<RxVersion> getLastSeenVersions(const std::vector<IRxVersioned>& collection) {
  return rx::versionsOf(collection);
}

/// Brings every entry up to date, also after the first change. Throws `std::invalid_argument` when the lengths differ.
inline bool checkForAnyVersionChange(const std::vector<IRxVersioned>& collection,
                                     std::vector<RxVersion>& lastSeenVersions) {
  return rx::anyVersionMoved(collection, lastSeenVersions);
}

/// `recompute` answers an `Option<T>`.
template <class T, class F>
Of<T> a(F recompute) {
  return {[f = std::move(recompute)](const rx::Consumer& out) mutable {
    if (const Option<T> candidate = f()) out.give(*candidate);
  }};
}

template <class T, class F>
Of<T> always(F compute) {
  return {rx::computing<T>(std::move(compute))};
}

template <class T>
Of<T> never() {
  return {};
}

/// Runs `compute` on every call, but answers its result only when `currentValue` has moved since it was last seen.
template <class T, class Watched, class F, class Equality = rx::DefaultEquality>
Of<T> fromCompute(Val<Watched> currentValue, Ref<Watched> lastSeenValue, F compute, Equality eq = {}) {
  return {rx::whenChanged([=] { return checkForValueChange(currentValue.value(), lastSeenValue, eq); },
                          rx::computing<T>(std::move(compute)))};
}

/// Runs `compute` on every call, but answers its result only when the version of one of `sources` has moved.
template <class T, class F>
Of<T> fromCompute(std::vector<IRxVersioned> sources, const Ref<std::vector<RxVersion>>& lastSeenVersions, F compute) {
  return {rx::whenChanged([sources = std::move(sources),
                           lastSeenVersions] { return checkForAnyVersionChange(sources, lastSeenVersions.value()); },
                          rx::computing<T>(std::move(compute)))};
}

}  // namespace brisk::RecomputeValue
