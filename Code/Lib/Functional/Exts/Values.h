#pragma once

#include <optional>
#include <type_traits>

#include "Code/Lib/Functional/Option.h"

namespace brisk::Exts {

/// Shows `value` to `f` on its way through an expression.
template <class A, class F>
A tap(A value, F f) {
  f(static_cast<const A&>(value));
  return value;
}

/// Says that a result is dropped on purpose.
template <class A>
void forSideEffects(const A&) {}

template <class A, class F>
auto mapVal(const std::optional<A>& value, F f) -> std::optional<std::invoke_result_t<F&, const A&>> {
  if (!value) return std::nullopt;
  return f(*value);
}

template <class A, class Extra, class F>
auto mapVal(const std::optional<A>& value, const Extra& extra, F f) {
  return mapVal(value, [&](const A& held) { return f(held, extra); });
}

/// For an `f` that answers a pointer or a handle: no value gives the null one.
template <class A, class F>
auto mapVal2(const std::optional<A>& value, F f) {
  return Option(mapVal(value, f)).getOrThrow();
}

/// Writes `out` in every case: the default value when there is none.
template <class A>
bool valueOut(const std::optional<A>& value, A& out) {
  return Option(value).valOut(out);
}

}  // namespace brisk::Exts
