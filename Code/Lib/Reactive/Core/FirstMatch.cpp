/*
 * Keeps the values that pass a predicate and turns the first of them, or null, into a result.
 * `testAll` rebuilds the matches from the sources' current values, while `testOne` updates them
 * for one pushed value. The callbacks given to `computedValue` share one `Search` and one
 * `WatchedSources`, so pulls and pushes work on the same matches.
 */
#include "Code/Lib/Reactive/Core/FirstMatch.h"

#include <memory>
#include <unordered_map>

#include "Code/Lib/Reactive/Core/SlotTable.h"
#include "Code/Lib/Reactive/Core/ValueOps.h"
#include "Code/Lib/Reactive/Core/WatchedSources.h"

namespace brisk::rx {
namespace {

/// The sources that pass the test, each with its value.
class Matches {
 public:
  // Keyed by the source's address, so a source that is listed twice has one entry.
  void store(const Value& source, const void* value) {
    const auto [entry, isNew] = _slotOf.try_emplace(&source);
    if (isNew) entry->second = _values.add(std::make_unique<AnyValue>(source.type()));
    _values[entry->second]->set(value);
  }

  // Does nothing for a source without a match, as `extract` then gives an empty node.
  void remove(const Value& source) {
    if (const auto entry = _slotOf.extract(&source)) _values.take(entry.mapped());
  }

  void clear() {
    _slotOf.clear();
    _values.clear();
  }

  bool isEmpty() const { return _slotOf.empty(); }

  /// Null when there is none.
  const void* first() const {
    // Slots follow source order after `testAll`, but not for good: if A and B hold slots 0 and 1,
    // A fails and C then passes, C takes slot 0 and comes before B.
    for (const auto& value : _values.slots()) {
      if (value) return value->get();
    }
    return nullptr;
  }

 private:
  std::unordered_map<const Value*, std::size_t> _slotOf;
  SlotTable<std::unique_ptr<AnyValue>> _values;
};

class Search final : public RefCounted {
 public:
  Search(Rc<WatchedSources> sources, Fn<bool(const void*)> predicate, Transform toOption, Action onComputeInvoke)
      : _sources(std::move(sources)),
        _predicate(std::move(predicate)),
        _toOption(std::move(toOption)),
        _onComputeInvoke(std::move(onComputeInvoke)) {}

  void testAll(const Consumer& out) {
    if (_onComputeInvoke) _onComputeInvoke();
    _matches.clear();
    for (std::size_t i = 0; i < _sources->size(); ++i) {
      Value& source = (*_sources)[i];
      source.giveCurrent([&](const void* value) {
        if (_predicate(value)) _matches.store(source, value);
      });
    }
    _toOption(_matches.first(), out);
  }

  void testOne(std::size_t index, const void* value, const Consumer& out) {
    const bool passes = _predicate(value);
    const bool hadMatch = !_matches.isEmpty();
    if (passes) {
      _matches.store((*_sources)[index], value);
    } else {
      _matches.remove((*_sources)[index]);
    }
    // Gives a result when a first match appears, or when a source fails while there were matches;
    // the latter gives a remaining match or null. A failing value with no match before it is
    // silent, and a passing one beside an earlier match is only stored.
    if (passes != hadMatch) _toOption(_matches.first(), out);
  }

 private:
  Rc<WatchedSources> _sources;
  Fn<bool(const void*)> _predicate;
  Transform _toOption;
  Action _onComputeInvoke;
  Matches _matches;
};

}  // namespace

ValueRef firstMatch(std::vector<IRxVersioned> sources, const ValueType& type, Fn<bool(const void*)> predicate,
                    Transform toOption, Action onComputeInvoke) {
  const auto watched = makeRc<WatchedSources>(std::move(sources));
  const auto search = makeRc<Search>(watched, std::move(predicate), std::move(toOption), std::move(onComputeInvoke));
  return computedValue(
      type, [search](const Consumer& out) { search->testAll(out); },
      [watched, search](const Consumer& out) {
        // On false nothing is given, which for a `Compute` means nothing new.
        if (watched->catchUp()) search->testAll(out);
      },
      [watched, search](const Sink& sink) {
        return watched->connect(
            [search, sink](std::size_t index, const void* value) { search->testOne(index, value, sink); });
      });
}

}  // namespace brisk::rx
