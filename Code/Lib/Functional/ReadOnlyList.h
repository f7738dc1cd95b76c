#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/AuthoredAs.h"
#include "Code/Lib/Functional/Option.h"

namespace brisk {

/// A shared list that never changes: cheap to copy, and equal only to its own copies, so a cell can tell in constant
/// time that it was given another. The operations that end in an underscore answer a fresh list.
///
///     unlocked.set(unlocked.value().add_(item.id()));
template <class A>
class ReadOnlyList {
 public:
  using value_type = A;

  ReadOnlyList() = default;
  ReadOnlyList(std::vector<A> items) : _items(std::make_shared<const std::vector<A>>(std::move(items))) {}
  ReadOnlyList(std::initializer_list<A> items) : ReadOnlyList(std::vector<A>(items)) {}

  const std::vector<A>& items() const {
    static const std::vector<A> noItems;
    return _items ? *_items : noItems;
  }

  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  std::size_t size() const { return items().size(); }
  int count() const { return static_cast<int>(size()); }
  bool empty() const { return items().empty(); }

  /// Throws `std::out_of_range` outside the list.
  decltype(auto) operator[](std::size_t index) const { return items().at(index); }

  Option<A> get(int index) const { return index >= 0 && index < count() ? Option<A>((*this)[index]) : Option<A>(); }
  bool contains(const A& item) const { return positionOf(item) < size(); }

  [[nodiscard]] ReadOnlyList add_(A item) const {
    auto copy = items();
    copy.push_back(std::move(item));
    return copy;
  }

  /// Throws `std::out_of_range` outside the list.
  [[nodiscard]] ReadOnlyList set_(A item, int index) const {
    auto copy = items();
    copy.at(index) = std::move(item);
    return copy;
  }

  /// Leaves out the first element equal to `item`, if there is one.
  [[nodiscard]] ReadOnlyList remove_(const A& item) const {
    auto copy = items();
    if (const std::size_t position = positionOf(item); position < size()) copy.erase(copy.begin() + position);
    return copy;
  }

  friend bool operator==(const ReadOnlyList& a, const ReadOnlyList& b) { return a._items == b._items; }

 private:
  std::size_t positionOf(const A& item) const {
    std::size_t position = 0;
    while (position < size() && !sameValue<A>(items()[position], item)) ++position;
    return position;
  }

  std::shared_ptr<const std::vector<A>> _items;
};

template <class A>
struct AuthoredValue<ReadOnlyList<A>> : AuthoredAs<ReadOnlyList<A>, std::vector<A>> {};

}  // namespace brisk
