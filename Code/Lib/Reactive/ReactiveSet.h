#pragma once

#include <vector>

#include "Code/Lib/Reactive/ReactiveCollection.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Engine/Core/OrderedSet.h"

namespace brisk {

template <class T>
class ReactiveSet;

/// A set that reports its additions and removals, as its readers see it. Copies are the same set.
template <class T>
class IReactiveSetVal : public ReactiveCollection<IReactiveSetVal<T>, T> {
 public:
  /// Answers the argument, not the stored element that equals it.
  Option<T> contains(const T& key) const { return Some::opt(_elements.value().contains(key), key); }

  /// The elements as they are now.
  std::vector<T> values() const { return {_elements.value().begin(), _elements.value().end()}; }

  /// Follows this one until `tracker` is disposed. For each element, the two functions list what to add and to remove.
  template <class OnAdd, class OnRemove>
  auto map(const ITracker& tracker, OnAdd onAdd, OnRemove onRemove) const {
    using Mapped = typename rx::ResultOf<OnAdd, T>::value_type;
    const ReactiveSet<Mapped> result;
    this->subscribeAndInit(
        tracker,
        [result, onAdd](const T& element) mutable {
          for (const auto& mapped : rx::call(onAdd, element)) result.add(mapped);
        },
        [result, onRemove](const T& element) mutable {
          for (const auto& mapped : rx::call(onRemove, element)) result.remove(mapped);
        });
    return IReactiveSetVal<Mapped>(result);
  }

 protected:
  Option<T> stored(const T& key) const {
    const auto found = _elements.value().find(key);
    return found == _elements.value().end() ? Option<T>() : Option<T>(*found);
  }

  Ref<OrderedSet<T, KeyHash<T>>> _elements;
};

template <class T>
class ReactiveSet : public IReactiveSetVal<T> {
 public:
  /// An element that is already there stays, but is reported as removed before `key` is reported as added.
  void add(T key) const {
    const ReactiveSet self = *this;  // A subscriber may destroy the handle that this was called on.
    if (const Option<T> old = self.stored(key)) self._onRemoved.push(*old);
    self._elements.value().insert(key);
    self._onAdded.push(std::move(key));
  }

  void remove(const T& key) const {
    const Option<T> old = this->stored(key);
    if (!old) return;
    this->_elements.value().erase(*old);
    this->_onRemoved.push(*old);
  }
};

template <class T>
using IReactiveSetRef = ReactiveSet<T>;

}  // namespace brisk
