#pragma once

#include "Code/Lib/Reactive/Subject.h"

namespace brisk {

/// What `ReactiveDict` and `ReactiveSet` share. `Self` lists its entries through `values()`.
template <class Self, class Entry>
class ReactiveCollection {
 public:
  IRxObservable<Entry> onAdded() const { return _onAdded; }
  IRxObservable<Entry> onRemoved() const { return _onRemoved; }

  /// Follows both streams, and first shows `onAdd` the entries that are already there.
  template <class OnAdd, class OnRemove>
  void subscribeAndInit(const ITracker& tracker, OnAdd onAdd, OnRemove onRemove) const {
    const rx::Handler add = rx::handler<Entry>(std::move(onAdd));
    _onAdded.node().subscribe(tracker, add);
    _onRemoved.subscribe(tracker, std::move(onRemove));
    for (const Entry& entry : static_cast<const Self&>(*this).values()) add(&entry);
  }

  bool operator==(const ReactiveCollection& other) const { return _onAdded == other._onAdded; }

 protected:
  ReactiveCollection() = default;

  Subject<Entry> _onAdded;
  Subject<Entry> _onRemoved;
};

}  // namespace brisk
