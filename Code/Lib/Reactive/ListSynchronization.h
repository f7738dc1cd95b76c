#pragma once

#include <utility>
#include <vector>

#include "Code/Lib/Functional/Exts/Matching.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {
namespace rx {

/// The things spawned for the items of the latest input.
template <class Input, class Item, class Mapped>
class SpawnedItems final : public RefCounted {
 public:
  using Entry = std::pair<Item, Mapped>;

  struct Callbacks {
    Fn<Option<Mapped>(const Item&, const Input&)> appear;
    Fn<void(const Item&, const Input&, const Mapped&)> disappear;
    Fn<Mapped(const Item&, const Input&, const Mapped&)> update;
  };

  SpawnedItems(IRxVal<Input> source, Callbacks callbacks)
      : _source(std::move(source)), _callbacks(std::move(callbacks)) {}

  /// Once ended, it spawns nothing more.
  template <class Items>
  ReadOnlyList<Entry> reconcile(const Items& items, const Input& input) {
    if (_hasEnded) return {};
    ++_runningReconciliations;
    try {
      _spawned = match(items, input);
    } catch (...) {
      finishReconciliation();
      throw;
    }
    finishReconciliation();
    return _spawned;
  }

  /// When one of the callbacks brings this about, the items disappear after the running reconciliation.
  void end() {
    _hasEnded = true;
    if (_runningReconciliations != 0) return;
    for (const auto& [item, mapped] : std::exchange(_spawned, {})) _callbacks.disappear(item, _source.value(), mapped);
  }

 private:
  template <class Items>
  std::vector<Entry> match(const Items& items, const Input& input) const {
    const ReadOnlyList<Entry> previous = _spawned;
    return Exts::matchWithCollect<Entry>(
        items, previous, [](const Item& item) { return item; }, [](const Entry& entry) { return entry.first; },
        [&](const Item& item) {
          return _callbacks.appear(item, input).map([&](const Mapped& mapped) { return Entry(item, mapped); });
        },
        [&](const Entry& gone) {
          _callbacks.disappear(gone.first, input, gone.second);
          return Option<Entry>();
        },
        [&](const Item& item, const Entry& kept) {
          return Option<Entry>(Entry(item, _callbacks.update(item, input, kept.second)));
        });
  }

  void finishReconciliation() {
    --_runningReconciliations;
    if (_hasEnded) end();
  }

  IRxVal<Input> _source;
  Callbacks _callbacks;
  ReadOnlyList<Entry> _spawned;
  int _runningReconciliations = 0;
  bool _hasEnded = false;
};

/// The entries of a dictionary have a constant key, which an item cannot have.
template <class Element>
struct Assignable {
  using Type = Element;
};
template <class Key, class Value>
struct Assignable<std::pair<const Key, Value>> {
  using Type = std::pair<Key, Value>;
};

template <class Extract, class Input>
using ItemOf = typename Assignable<ElementOf<const ResultOf<Extract, Input>>>::Type;

}  // namespace rx

/// Keeps spawned things in step with the items that `extractItems(input)` lists, until `tracker` is disposed, when they
/// all disappear. An item is its own key, so it must be hashable, and listed once. On each change of `source`:
///
/// - each spawned item, in order, gets `updateExistingItem(item, input, mapped)`, which answers its new `mapped`, or
///   `itemDisappeared(item, input, mapped)`;
/// - each other item gets `newItemAppeared(item, input)`, which answers an `Option` of what it spawned;
/// - the result takes `toResult(ReadOnlyList of (item, mapped), input)`.
///
/// The first items are spawned, and then updated once, before this returns.
template <class Input, class Extract, class Appear, class Disappear, class Update, class ToResult>
auto mapAndDetectChangesToArraysAndSynchronizeThem(const IRxVal<Input>& source, const ITracker& tracker,
                                                   Extract extractItems, Appear newItemAppeared,
                                                   Disappear itemDisappeared, Update updateExistingItem,
                                                   ToResult toResult) {
  using Item = rx::ItemOf<Extract, Input>;
  using Mapped = typename std::invoke_result_t<Appear&, const Item&, const Input&>::value_type;
  using Spawned = rx::SpawnedItems<Input, Item, Mapped>;
  const auto spawned =
      rx::makeRc<Spawned>(source, typename Spawned::Callbacks{std::move(newItemAppeared), std::move(itemDisappeared),
                                                              std::move(updateExistingItem)});
  tracker.track([spawned] { spawned->end(); });
  auto result = source.map(
      [spawned, extractItems = std::move(extractItems), toResult = std::move(toResult)](const Input& input) mutable {
        return toResult(spawned->reconcile(rx::call(extractItems, input), input), input);
      });
  result.subscribe(tracker, [] {});
  return result;
}

/// The same, with a tracker for each spawned item that is disposed right after the item has disappeared.
/// `newItemAppeared` gets it as a third argument, and `toResult` a list of (item, (mapped, its tracker)).
template <class Input, class Extract, class Appear, class Disappear, class Update, class ToResult>
auto mapAndDetectChangesToArraysAndSynchronizeThemWithTrackers(const IRxVal<Input>& source, const ITracker& tracker,
                                                               Extract extractItems, Appear newItemAppeared,
                                                               Disappear itemDisappeared, Update updateExistingItem,
                                                               ToResult toResult) {
  using Item = rx::ItemOf<Extract, Input>;
  using Mapped = typename std::invoke_result_t<Appear&, const Item&, const Input&, const ITracker&>::value_type;
  using Tracked = std::pair<Mapped, IDisposableTracker>;
  return mapAndDetectChangesToArraysAndSynchronizeThem(
      source, tracker, std::move(extractItems),
      [tracker, appear = std::move(newItemAppeared)](const Item& item, const Input& input) mutable {
        const DisposableTracker itemTracker;
        return appear(item, input, static_cast<const ITracker&>(itemTracker)).map([&](const Mapped& mapped) {
          tracker.track(itemTracker);
          return Tracked(mapped, itemTracker);
        });
      },
      [tracker, disappear = std::move(itemDisappeared)](const Item& item, const Input& input,
                                                        const Tracked& tracked) mutable {
        disappear(item, input, tracked.first);
        tracked.second.dispose();
        tracker.untrack(tracked.second);
      },
      [update = std::move(updateExistingItem)](const Item& item, const Input& input, const Tracked& tracked) mutable {
        return Tracked(update(item, input, tracked.first), tracked.second);
      },
      std::move(toResult));
}

}  // namespace brisk
