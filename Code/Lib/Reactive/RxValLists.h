#pragma once

#include <concepts>
#include <vector>

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/Core/FirstMatch.h"
#include "Code/Lib/Reactive/IRxVal.h"

// One reactive value out of a list of them. The list is any sequence of values or cells, and is copied.
namespace brisk {

namespace rx {

template <class List>
using HeldBy = typename List::value_type::Event;

template <class List>
std::vector<IRxVersioned> versioned(const List& values) {
  std::vector<IRxVersioned> sources;
  for (const auto& value : values) sources.emplace_back(value.node());
  return sources;
}

}  // namespace rx

/// Holds `traverseFn(values)`, which runs again whenever any of the values changes.
template <class List, class F>
auto traverse(const List& values, F traverseFn) {
  using B = std::decay_t<decltype(traverseFn(values))>;
  auto compute = rx::computing<B>([values, f = std::move(traverseFn)]() mutable { return f(values); });
  return IRxVal<B>(rx::traversed(rx::versioned(values), rx::valueType<B>, std::move(compute)));
}

/// Holds a fresh `ReadOnlyList` of the current values; of values that hold `Option`s, of what the present ones hold.
template <class List>
auto joinAll(const List& rxValues) {
  return traverse(rxValues, [](const List& values) {
    using T = rx::HeldBy<List>;
    if constexpr (detail::isInstanceOf<T, Option>) {
      std::vector<typename T::value_type> present;
      for (const auto& value : values) {
        if (const T maybe = value.value()) present.push_back(*maybe);
      }
      return ReadOnlyList<typename T::value_type>(std::move(present));
    } else {
      std::vector<T> all;
      for (const auto& value : values) all.push_back(value.value());
      return ReadOnlyList<T>(std::move(all));
    }
  });
}

/// Holds the current values folded with `join(so far, next)`, from `zero`.
template <class List, class F>
auto joinAll(const List& rxValues, const rx::HeldBy<List>& zero, F join) {
  return traverse(rxValues, [zero, join = std::move(join)](const List& values) mutable {
    auto folded = zero;
    for (const auto& value : values) folded = join(folded, value.value());
    return folded;
  });
}

/// Present exactly while one of the values passes `predicate`. While watched it tests only the value that changed, and
/// keeps what it holds until some value fails. `onComputeInvoke` runs before each pass over the whole list.
template <class List, class F>
auto anyThat(const List& vals, F predicate, rx::Action onComputeInvoke = {}) {
  using T = rx::HeldBy<List>;
  return IRxVal<Option<T>>(rx::firstMatch(
      rx::versioned(vals), rx::valueType<Option<T>>,
      [f = std::move(predicate)](const void* value) mutable -> bool { return rx::call(f, rx::as<T>(value)); },
      [](const void* match, const rx::Consumer& out) { out.give(match ? Option<T>(rx::as<T>(match)) : Option<T>()); },
      std::move(onComputeInvoke)));
}

/// True while `toBool` of any of the values is `searchFor`.
template <class List, std::invocable<const rx::HeldBy<List>&> F>
IRxVal<bool> anyOf(const List& vals, F toBool, bool searchFor = true) {
  using T = rx::HeldBy<List>;
  return anyThat(vals, [f = std::move(toBool), searchFor](const T& value) mutable { return f(value) == searchFor; })
      .map([](const Option<T>& match) { return match.isSome(); });
}

/// True while any of the values equals `searchFor`.
template <class List, class Equality = rx::DefaultEquality>
IRxVal<bool> anyOf(const List& vals, const std::same_as<rx::HeldBy<List>> auto& searchFor, Equality eq = {}) {
  return anyOf(vals, [searchFor, eq](const rx::HeldBy<List>& value) mutable -> bool { return eq(value, searchFor); });
}

/// True while any of the flags is.
template <class List>
IRxVal<bool> anyOf(const List& vals) {
  return anyOf(vals, true);
}

}  // namespace brisk
