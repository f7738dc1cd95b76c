#pragma once

#include <utility>
#include <vector>

#include "Code/Lib/Reactive/ReactiveCollection.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Engine/Core/OrderedMap.h"

namespace brisk {

template <class K, class V>
class ReactiveDict;

/// A dictionary whose every key can be watched, as its readers see it. Copies are the same dictionary.
template <class K, class V>
class IReactiveDictVal : public ReactiveCollection<IReactiveDictVal<K, V>, std::pair<K, V>> {
 public:
  using Entry = std::pair<K, V>;

  /// The same value for the same key, empty while the key is not set.
  IRxVal<Option<V>> get(const K& key) const { return cellOf(key); }

  /// The entries as they are now, in the order in which their keys were first set or asked for.
  std::vector<Entry> values() const {
    std::vector<Entry> entries;
    for (const auto& [key, cell] : _cells.value()) {
      if (const Option<V> value = cell.value()) entries.emplace_back(key, *value);
    }
    return entries;
  }

  /// Follows this one until `tracker` is disposed. For each entry, `onAdd` lists pairs to set, `onRemove` keys to
  /// remove.
  template <class OnAdd, class OnRemove>
  auto map(const ITracker& tracker, OnAdd onAdd, OnRemove onRemove) const {
    using Mapped = typename rx::ResultOf<OnAdd, Entry>::value_type;
    using K2 = std::remove_const_t<typename Mapped::first_type>;
    using V2 = typename Mapped::second_type;
    const ReactiveDict<K2, V2> result;
    this->subscribeAndInit(
        tracker,
        [result, onAdd](const Entry& entry) mutable {
          for (const auto& [key, value] : rx::call(onAdd, entry)) result.set(key, value);
        },
        [result, onRemove](const Entry& entry) mutable {
          for (const auto& key : rx::call(onRemove, entry)) result.remove(key);
        });
    return IReactiveDictVal<K2, V2>(result);
  }

 protected:
  RxRef<Option<V>> cellOf(const K& key) const { return _cells.value()[key]; }

  Ref<OrderedMap<K, RxRef<Option<V>>, KeyHash<K>>> _cells;
};

template <class K, class V>
class ReactiveDict : public IReactiveDictVal<K, V> {
 public:
  /// A value that it replaces reaches `onRemoved` while the key still holds it.
  void set(K key, V value) const {
    const ReactiveDict self = *this;  // A subscriber may destroy the handle that this was called on.
    const auto cell = self.cellOf(key);
    const Option<V> old = cell.value();
    if (old && sameValue(*old, value)) return;
    if (old) self._onRemoved.push({key, *old});
    cell.set(Option<V>(value));
    self._onAdded.push({std::move(key), std::move(value)});
  }

  /// The value reaches `onRemoved` after the key has been emptied.
  void remove(K key) const {
    const auto* cell = this->_cells.value().get(key);
    const Option<V> old = cell ? cell->value() : None;
    if (!old) return;
    const auto onRemoved = this->_onRemoved;
    cell->set(None);
    onRemoved.push({std::move(key), *old});
  }
};

template <class K, class V>
using IReactiveDictRef = ReactiveDict<K, V>;

}  // namespace brisk
