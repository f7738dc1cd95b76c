/*
 * Keeps an ordered set behind a shared pointer to const, so copying an `ImmSet` copies only the
 * pointer. Each `add` or `remove` copies the whole set, changes the copy and wraps it, leaving
 * other holders untouched. The single-element forms go through the range forms, so passing many
 * elements as one range costs one copy instead of many.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Code/Lib/Functional/Text.h"
#include "Engine/Core/OrderedSet.h"

namespace brisk {

// A range that itself converts to `A` counts as one element. A `std::filesystem::path`, which
// iterates over paths, is thus added whole to a set of paths.
template <class Range, class A>
concept SequenceOf = std::is_convertible_v<ElementOf<const Range>, A> && !std::is_convertible_v<Range, A>;

/// A shared set that never changes, walked in insertion order. Sets with the same elements are equal.
template <class A>
class ImmSet {
 public:
  using value_type = A;

  // Even an empty set has a backing, which `all` relies on when it dereferences without a test.
  ImmSet() : ImmSet(OrderedSet<A>()) {}
  explicit ImmSet(OrderedSet<A> backing) : _backing(std::make_shared<const OrderedSet<A>>(std::move(backing))) {}
  ImmSet(std::initializer_list<A> items) : ImmSet(ImmSet().add(items)) {}

  template <SequenceOf<A> Range>
  static ImmSet a(const Range& items) {
    return ImmSet().add(items);
  }

  template <std::convertible_to<A>... Items>
  static ImmSet a(const Items&... items) {
    return a(std::initializer_list<A>{items...});
  }

  static ImmSet empty() { return ImmSet(); }

  const OrderedSet<A>& all() const { return *_backing; }
  auto begin() const { return all().begin(); }
  auto end() const { return all().end(); }
  std::size_t size() const { return all().size(); }
  bool contains(const A& item) const { return all().contains(item); }

  [[nodiscard]] ImmSet add(const A& item) const { return add(std::initializer_list<A>{item}); }
  [[nodiscard]] ImmSet remove(const A& item) const { return remove(std::initializer_list<A>{item}); }

  template <SequenceOf<A> Range>
  [[nodiscard]] ImmSet add(const Range& items) const {
    OrderedSet<A> copy = all();
    for (const auto& item : items) copy.insert(item);
    return ImmSet(std::move(copy));
  }

  template <SequenceOf<A> Range>
  [[nodiscard]] ImmSet remove(const Range& items) const {
    OrderedSet<A> copy = all();
    for (const auto& item : items) copy.erase(item);
    return ImmSet(std::move(copy));
  }

  friend bool operator==(const ImmSet& x, const ImmSet& y) {
    // With equal sizes and no duplicates, one direction of containment is enough.
    return x.size() == y.size() && std::all_of(x.begin(), x.end(), [&](const A& item) { return y.contains(item); });
  }

  std::uint32_t hashCode() const {
    std::uint32_t hash = 0;
    // A sum does not depend on order, so equal sets hash alike however they were filled.
    for (const A& item : all()) hash += brisk::hashCode(item);
    return hash;
  }

  std::string toString() const { return countedText(all()); }

 private:
  std::shared_ptr<const OrderedSet<A>> _backing;
};

}  // namespace brisk
