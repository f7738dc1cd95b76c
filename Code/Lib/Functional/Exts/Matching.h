#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Engine/Core/ObjectPool.h"

namespace brisk {

/// Says which keys of a matching are the same, where that is not their own equality.
template <class Hash, class Equal>
struct KeyComparer {
  Hash hash;
  Equal equal;
};

template <class Hash, class Equal>
KeyComparer(Hash, Equal) -> KeyComparer<Hash, Equal>;

namespace detail {

template <class Key, class Value, class Comparer>
auto makeKeyIndex([[maybe_unused]] const Comparer& comparer) {
  if constexpr (std::is_same_v<Comparer, NoneType>) {
    return std::unordered_map<Key, Value, KeyHash<Key>>();
  } else {
    using Index = std::unordered_map<Key, Value, decltype(comparer.hash), decltype(comparer.equal)>;
    return Index(0, comparer.hash, comparer.equal);
  }
}

/// Answers `None` when there is no action.
template <class Action, class... Arguments>
auto invokeIfGiven([[maybe_unused]] Action& action, [[maybe_unused]] Arguments&... arguments) {
  if constexpr (std::is_same_v<Action, NoneType>) {
    return None;
  } else {
    return std::invoke(action, arguments...);
  }
}

}  // namespace detail

namespace Exts {

/// Reconciles two collections by key. Walks `bbb` in order, calling `both(a, b)` for the first element with the key of
/// an element of `aaa` and `onlyB(b)` for any other; then calls `onlyA(a)` for the rest of `aaa`, in order. Pass `None`
/// for a case of no interest. The actions get copies of the elements of `aaa`, so they may change that collection.
///
/// Throws `std::invalid_argument`, before any action has run, when two elements of `aaa` share a key.
template <class RangeA, class RangeB, class KeyOfA, class KeyOfB, class OnlyA = NoneType, class OnlyB = NoneType,
          class Both = NoneType, class Comparer = NoneType>
void matchWith(const RangeA& aaa, const RangeB& bbb, KeyOfA getKeyA, KeyOfB getKeyB, OnlyA onlyA = {}, OnlyB onlyB = {},
               Both both = {}, Comparer comparer = {}) {
  using A = ElementOf<const RangeA>;
  using Key = std::decay_t<std::invoke_result_t<KeyOfA&, const A&>>;
  ScratchList<std::optional<A>> scratch;
  std::vector<std::optional<A>>& unmatched = *scratch;
  auto positions = detail::makeKeyIndex<Key, std::size_t>(comparer);
  for (const auto& a : aaa) {
    if (!positions.emplace(std::invoke(getKeyA, a), unmatched.size()).second) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
    unmatched.emplace_back(a);
  }

  for (const auto& b : bbb) {
    const auto found = positions.find(std::invoke(getKeyB, b));
    if (found != positions.end() && unmatched[found->second]) {
      detail::invokeIfGiven(both, *unmatched[found->second], b);
      unmatched[found->second].reset();
    } else {
      detail::invokeIfGiven(onlyB, b);
    }
  }

  for (auto& a : unmatched) {
    if (a) detail::invokeIfGiven(onlyA, *a);
  }
}

/// `matchWith` for actions that capture nothing: each gets `data` as its last argument.
template <class RangeA, class RangeB, class KeyOfA, class KeyOfB, class Data, class OnlyA = NoneType,
          class OnlyB = NoneType, class Both = NoneType>
void matchWithData(const RangeA& aaa, const RangeB& bbb, KeyOfA getKeyA, KeyOfB getKeyB, Data&& data, OnlyA onlyA = {},
                   OnlyB onlyB = {}, Both both = {}) {
  const auto withData = [&data](auto& action) {
    return [&data, &action](auto&... elements) { detail::invokeIfGiven(action, elements..., data); };
  };
  matchWith(aaa, bbb, getKeyA, getKeyB, withData(onlyA), withData(onlyB), withData(both));
}

/// `matchWith` for actions that answer an `Option<C>`: gathers the present results in the order of the calls.
template <class C, class RangeA, class RangeB, class KeyOfA, class KeyOfB, class OnlyA = NoneType,
          class OnlyB = NoneType, class Both = NoneType, class Comparer = NoneType>
std::vector<C> matchWithCollect(const RangeA& aaa, const RangeB& bbb, KeyOfA getKeyA, KeyOfB getKeyB, OnlyA onlyA = {},
                                OnlyB onlyB = {}, Both both = {}, Comparer comparer = {}) {
  std::vector<C> results;
  const auto gathering = [&results](auto& action) {
    return [&results, &action](auto&... elements) {
      Option<C> result = detail::invokeIfGiven(action, elements...);
      if (result) results.push_back(std::move(*result));
    };
  };
  matchWith(aaa, bbb, getKeyA, getKeyB, gathering(onlyA), gathering(onlyB), gathering(both), comparer);
  return results;
}

}  // namespace Exts

}  // namespace brisk
