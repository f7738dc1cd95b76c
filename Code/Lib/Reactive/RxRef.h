#pragma once

#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {

// Kept as is: `IRx` names a handle here, not an interface, and logs and every game are written in these names.
/// A reactive value that can be set: an `RxRef` or a stored value. Copies are the same cell. A default one is a
/// placeholder, and throws until a cell is assigned to it.
template <class T>
class IRxRef : public IRxVal<T> {
 public:
  IRxRef() = default;
  explicit IRxRef(const rx::Rc<rx::Cell>& node) : IRxVal<T>(node), _sink(*node) {}

  /// Does nothing for an equal value. A set from inside one of this cell's handlers takes effect at once, but its event
  /// waits until the running one has reached everybody.
  void set(T value) const { node().set(&value); }

  IRxVal<T> asVal() const { return *this; }
  rx::Cell& node() const { return static_cast<rx::Cell&>(IRxVal<T>::node()); }

 private:
  rx::Sink _sink;
};

/// Makes a new cell.
template <class T>
class RxRef : public IRxRef<T> {
 public:
  RxRef() : RxRef(T()) {}
  explicit RxRef(const T& value) : IRxRef<T>(rx::cell(rx::valueType<T>, &value)) {}

  /// `comparer(stored, candidate)` tells whether the two count as equal.
  template <class Comparer>
  RxRef(const T& value, Comparer comparer)
      : IRxRef<T>(rx::cell(rx::valueType<T>, &value, rx::comparing<T>(std::move(comparer)))) {}

  static IRxRef<T> a(const T& value) { return RxRef(value); }

  template <class Comparer>
  static IRxRef<T> a(const T& value, Comparer comparer) {
    return RxRef(value, std::move(comparer));
  }

  /// A cell that hands `write` its final content after the subscribers of every set, also of one that changed nothing.
  template <class F>
  static IRxRef<T> writingThrough(const T& value, F write) {
    return IRxRef<T>(rx::cell(rx::valueType<T>, &value, {}, rx::handler<T>(std::move(write))));
  }
};

}  // namespace brisk
