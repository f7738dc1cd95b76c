#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

template <class Range>
using ElementOf = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>;

namespace detail {

/// Calls `f(element, position)` if `f` takes a position, else `f(element)`. `f` may be a pointer to a member.
template <class F, class A>
decltype(auto) invokeAt(F& f, const A& element, [[maybe_unused]] int position) {
  if constexpr (std::is_invocable_v<F&, const A&, int>) {
    return std::invoke(f, element, position);
  } else {
    return std::invoke(f, element);
  }
}

/// The total order of keys, in which NaN ranks below every number.
template <class Key>
bool ranksAbove(const Key& a, const Key& b) {
  if constexpr (std::is_floating_point_v<Key>) {
    return b < a || (isNan(b) && !isNan(a));
  } else {
    return b < a;
  }
}

}  // namespace detail

/// The lazy result of `Exts::collect`. It owns a temporary source and refers to any other.
template <class Source, class F>
class Collected {
  using SourceIterator = decltype(std::begin(std::declval<const Source&>()));
  using Step = std::decay_t<decltype(detail::invokeAt(std::declval<const F&>(), *std::declval<SourceIterator&>(), 0))>;

 public:
  using value_type = typename Step::value_type;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = typename Step::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Iterator(const Collected& owner, SourceIterator at) : _owner(&owner), _at(at) { seek(); }

    reference operator*() const { return *_current; }
    bool operator==(const Iterator& other) const { return _at == other._at; }

    Iterator& operator++() {
      skip();
      seek();
      return *this;
    }

   private:
    void skip() {
      ++_at;
      ++_position;
    }

    void seek() {
      for (; _at != std::end(_owner->_source); skip()) {
        _current = detail::invokeAt(_owner->_f, *_at, _position);
        if (_current) return;
      }
    }

    const Collected* _owner;
    SourceIterator _at;
    int _position = 0;
    Step _current;
  };

  Collected(Source&& source, F f) : _source(std::forward<Source>(source)), _f(std::move(f)) {}

  Iterator begin() const { return Iterator(*this, std::begin(_source)); }
  Iterator end() const { return Iterator(*this, std::end(_source)); }

 private:
  Source _source;
  F _f;
};

namespace Exts {

template <class Range>
std::vector<ElementOf<Range>> toVector(Range&& range) {
  return std::vector<ElementOf<Range>>(std::begin(range), std::end(range));
}

/// The present results of `f(element)` or `f(element, position)`, computed afresh by each walk.
template <class Range, class F>
Collected<Range, F> collect(Range&& range, F f) {
  return Collected<Range, F>(std::forward<Range>(range), std::move(f));
}

/// The first present result of `f`, which is not called again after it.
template <class Range, class F>
auto collectFirst(const Range& range, F f) {
  return Some::headOption(collect(range, std::ref(f)));
}

template <class Range, class Predicate>
Option<ElementOf<const Range>> firstOpt(const Range& range, Predicate matches) {
  for (const auto& element : range) {
    if (std::invoke(matches, element)) return Some::a(element);
  }
  return None;
}

template <class Range, class Predicate>
Option<int> indexOf(const Range& range, Predicate matches) {
  return collectFirst(range, [&](const auto& element, int position) {
    return Some::opt(static_cast<bool>(std::invoke(matches, element)), position);
  });
}

/// The first element with the greatest key above `floor`, and that key. If none is above, a default element and
/// `floor`.
template <class Range, class F, class Key = std::decay_t<std::invoke_result_t<F&, const ElementOf<const Range>&>>>
std::pair<ElementOf<const Range>, Key> maxSafe2(const Range& range, F keyOf, std::type_identity_t<Key> floor) {
  std::pair<ElementOf<const Range>, Key> best({}, std::move(floor));
  for (const auto& element : range) {
    if (Key key = std::invoke(keyOf, element); detail::ranksAbove(key, best.second)) best = {element, std::move(key)};
  }
  return best;
}

/// The greatest key, and at least `floor`.
template <class Range, class F, class Key = std::decay_t<std::invoke_result_t<F&, const ElementOf<const Range>&>>>
Key maxSafe(const Range& range, F keyOf, std::type_identity_t<Key> floor) {
  const auto keys = collect(range, [&](const auto& element) { return Some::a(std::invoke(keyOf, element)); });
  return maxSafe2(keys, std::identity(), std::move(floor)).second;
}

template <class Range, class F>
std::string mkStr(const Range& range, F textOf, std::string_view separator) {
  std::string joined;
  bool first = true;
  for (const auto& element : range) {
    if (!std::exchange(first, false)) joined += separator;
    joined += std::invoke(textOf, element);
  }
  return joined;
}

template <class Range>
std::string mkStr(const Range& texts, std::string_view separator) {
  return mkStr(texts, std::identity(), separator);
}

/// Removes in constant time, at the price of the order. Throws `std::out_of_range` before changing anything.
template <class A>
A removeAtReplacingWithLast(std::vector<A>& list, int index) {
  A removed = std::move(list.at(index));
  if (static_cast<std::size_t>(index) + 1 < list.size()) list[index] = std::move(list.back());
  list.pop_back();
  return removed;
}

template <class A>
void removeReplacingWithLast(std::vector<A>& list, int index) {
  removeAtReplacingWithLast(list, index);
}

/// Throws `std::out_of_range` on an empty list.
template <class A>
void removeLast(std::vector<A>& list) {
  removeAtReplacingWithLast(list, static_cast<int>(list.size()) - 1);
}

}  // namespace Exts

}  // namespace brisk
