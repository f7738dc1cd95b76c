#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Functional/Text.h"

namespace brisk {

/// A shared array that never changes and, unlike `ReadOnlyList`, compares element by element. A default one has no
/// array at all: it reads as empty, but equals only another such.
template <class A>
class ImmArray {
 public:
  using value_type = A;

  ImmArray() = default;
  ImmArray(std::vector<A> items) : _array(std::move(items)) {}
  ImmArray(std::initializer_list<A> items) : _array(items) {}

  template <class... Items>
  static ImmArray a(Items&&... items) {
    return std::vector<A>{std::forward<Items>(items)...};
  }

  static ImmArray empty() { return a(); }

  const std::vector<A>& items() const { return _array.items(); }
  int length() const { return _array.count(); }
  int count() const { return length(); }
  std::size_t size() const { return _array.size(); }
  auto begin() const { return _array.begin(); }
  auto end() const { return _array.end(); }

  /// Throws `std::out_of_range` outside the array.
  decltype(auto) operator[](std::size_t index) const { return _array[index]; }

  [[nodiscard]] ImmArray add(A item) const {
    ImmArray longer;
    longer._array = _array.add_(std::move(item));
    return longer;
  }

  /// The lazy sequence of `f(element)`.
  template <class F>
  auto select(F f) const {
    return Exts::collect(ReadOnlyList<A>(_array), [f](const A& item) { return Some::a(std::invoke(f, item)); });
  }

  friend bool operator==(const ImmArray& x, const ImmArray& y) {
    return x._array == y._array || (x.hasArray() && y.hasArray() && sameValue(x._array.items(), y._array.items()));
  }

  std::uint32_t hashCode() const {
    std::uint32_t hash = 0;
    for (const A& item : _array) hash = (hash * hashMultiplier) ^ brisk::hashCode(item);
    return hash;
  }

  std::string toString() const { return countedText(_array); }

 private:
  bool hasArray() const { return _array != ReadOnlyList<A>(); }

  ReadOnlyList<A> _array;
};

template <class Range>
ImmArray<ElementOf<Range>> toImmArray(Range&& range) {
  return Exts::toVector(range);
}

template <class A>
struct AuthoredValue<ImmArray<A>> : AuthoredAs<ImmArray<A>, std::vector<A>> {};

}  // namespace brisk
