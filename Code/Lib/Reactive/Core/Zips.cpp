/*
 * Combines several sources into rows that hold one address per source, and passes each row to an
 * untyped function. Zipped values read their row from the sources through a shared WatchedSources,
 * both when computing and when a source changes. The subscribing functions and zipped streams
 * instead keep the latest event of each source in a shared LatestEvents, which values fill before
 * they subscribe and streams fill as events come.
 */
#include "Code/Lib/Reactive/Core/Zips.h"

#include <array>
#include <deque>

#include "Code/Lib/Reactive/Core/StreamOps.h"
#include "Code/Lib/Reactive/Core/WatchedSources.h"

namespace brisk::rx {
namespace {

using Addresses = std::array<const void*, maxZipped>;

Value& asValue(const StreamRef& source) { return static_cast<Value&>(*source); }

/// The latest event of each source.
class LatestEvents final : public RefCounted {
 public:
  LatestEvents(const std::vector<StreamRef>& sources, RowHandler onEvent) : _onEvent(std::move(onEvent)) {
    for (const StreamRef& source : sources) _slots.emplace_back(source->type());
  }

  void store(std::size_t index, const void* event) { _slots[index].set(event); }

  // Gives no row while any slot is empty: with two sources, the events a1, a2, b1 give only (a2,
  // b1).
  void notify() const {
    Addresses row{};
    for (std::size_t i = 0; i < _slots.size(); ++i) {
      row[i] = _slots[i].get();
      if (!row[i]) return;
    }
    _onEvent(row.data());
  }

  /// `subscribe(index, handler)` subscribes to one source.
  template <class Subscribe>
  ISubscription follow(const Subscribe& subscribe) {
    std::vector<ISubscription> subscriptions;
    for (std::size_t index = 0; index < _slots.size(); ++index) {
      // Each handler holds a reference to this object, so the slots last as long as the handlers
      // and need no other owner.
      subscriptions.push_back(subscribe(index, [self = Rc<LatestEvents>(this), index](const void* event) {
        self->store(index, event);
        self->notify();
      }));
    }
    return joinSubscriptions(std::move(subscriptions));
  }

 private:
  std::deque<AnyValue> _slots;
  RowHandler _onEvent;
};

/// The current values, but `delivered` in place of the one at `deliveredIndex`.
Addresses readRow(const WatchedSources& sources, std::size_t deliveredIndex, const void* delivered) {
  Addresses row{};
  for (std::size_t i = 0; i < sources.size(); ++i) row[i] = i == deliveredIndex ? delivered : sources[i].current();
  return row;
}

}  // namespace

ValueRef zipValues(const std::vector<StreamRef>& sources, const ValueType& type, Zipper zipper) {
  std::vector<IRxVersioned> values;
  values.reserve(sources.size());
  for (const StreamRef& source : sources) values.emplace_back(asValue(source));
  const auto watched = makeRc<WatchedSources>(std::move(values));
  // maxZipped matches no index, so every source is read through `current()`. The zipper is copied
  // here because the source function below takes the original.
  const Compute compute = [watched, zipper](const Consumer& out) {
    zipper(readRow(*watched, maxZipped, nullptr).data(), out);
  };
  return watched->derive(type, compute, [watched, zipper = std::move(zipper)](const Sink& sink) {
    return watched->connect([watched, zipper, sink](std::size_t index, const void* value) {
      zipper(readRow(*watched, index, value).data(), sink);
    });
  });
}

ISubscription zipSubscribeValues(const std::vector<StreamRef>& sources, const ITracker& tracker, RowHandler onEvent) {
  const auto latest = makeRc<LatestEvents>(sources, std::move(onEvent));
  // With the slots filled first, the first change of any source already finds a full row. The
  // subscriptions leave out the starting values, so the handler gets one starting row from
  // `notify`, not one per source.
  for (std::size_t i = 0; i < sources.size(); ++i) latest->store(i, asValue(sources[i]).current());
  ISubscription subscription = latest->follow([&](std::size_t index, Handler handler) {
    return asValue(sources[index]).subscribeWithoutEmit(tracker, std::move(handler));
  });
  latest->notify();
  return subscription;
}

StreamRef zipStreams(std::vector<StreamRef> sources, const EventType& type, Zipper zipper) {
  return plainStream(type, [sources = std::move(sources), zipper = std::move(zipper)](const Sink& sink) {
    // Each connection makes its own LatestEvents, and so waits again for every source.
    return zipSubscribeStreams(sources, NoOpDisposableTracker::instance(),
                               [zipper, sink](Row row) { zipper(row, sink); });
  });
}

ISubscription zipSubscribeStreams(const std::vector<StreamRef>& sources, const ITracker& tracker, RowHandler onEvent) {
  return makeRc<LatestEvents>(sources, std::move(onEvent))->follow([&](std::size_t index, Handler handler) {
    return sources[index]->subscribe(tracker, std::move(handler));
  });
}

}  // namespace brisk::rx
