/*
 * Delivers events to the subscriber records and puts off whatever would disturb their list during
 * a dispatch. `_iterating` decides between acting now and noting for later: pushes go to the
 * queue, new records wait, and removed ones are only marked. After a dispatch that left something
 * behind, `complete` delivers the queue, and `afterIteration` activates waiting records, purges
 * removed ones and disconnects a source that nobody uses.
 */
#include "Code/Lib/Reactive/Core/Stream.h"

#include <fmt/core.h>

#include <list>
#include <stdexcept>

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Reactive/Core/ObservableSubscription.h"

namespace brisk::rx {

Fn<void(const std::string&)> onDroppedSubscription;
Fn<void(const std::string&, const std::exception&)> onFailedHandler;

namespace {

using State = ObservableSubscription::State;

void reportDroppedHandle() {
  const std::string message =
      "Active subscription was garbage collected! You should always properly track your subscriptions. ";
  Log::error(message);
  if (onDroppedSubscription) onDroppedSubscription(message);
}

void reportFailedHandler(const std::exception& failure) {
  // Kept as is: logs are matched on this exact line, which holds the exception's text twice.
  const std::string text = Log::fullText(failure);
  const std::string message = fmt::format("Exception on event, unsubscribing! {}\n\n", text);
  Log::error(message + "\n" + text);
  if (onFailedHandler) onFailedHandler(message, failure);
}

}  // namespace

/// Events that wait for their turn. Their rooms are used again, so a stream stops allocating once it has warmed up.
class Stream::Queue {
 public:
  void add(const EventType& type, const void* event) {
    if (_spare.empty()) _spare.emplace_back(type);
    _spare.front().set(event);
    _waiting.splice(_waiting.end(), _spare, _spare.begin());
  }

  // The room is in neither list while `use` runs, so events that handlers push meanwhile cannot
  // overwrite the one being delivered.
  template <class Use>
  void takeOldest(const Use& use) {
    std::list<AnyValue> taken;
    taken.splice(taken.end(), _waiting, _waiting.begin());
    use(taken.front().get());
    taken.front().clear();
    _spare.splice(_spare.end(), taken);
  }

 private:
  std::list<AnyValue> _waiting;
  std::list<AnyValue> _spare;
};

// All sinks of a stream share one inlet. The stream points to it without owning it, so the inlet's
// end means that the last sink is gone.
Sink::Sink(Stream& stream) : _inlet(stream._inlet ? stream._inlet : new Inlet) {
  _inlet->stream = &stream;
  stream._inlet = _inlet.get();
}

Sink::Inlet::~Inlet() {
  if (!stream) return;
  stream->_inlet = nullptr;
  stream->releaseLinksIfDry();
}

Stream::Stream(const EventType& type, SourceFn source) : _type(type), _source(std::move(source)) {}

Stream::~Stream() {
  for (ObservableSubscription* record : _records) record->unlist();
}

// The inlet is detached first: sinks that outlive the stream then find null, and one dropped
// during the destructor does not call back into it.
void Stream::onLastRelease() {
  if (_inlet) _inlet->stream = nullptr;
  delete this;
}

void Stream::subscribe(const ITracker& tracker, Handler onEvent, ISubscription& subscription) {
  // A handler may drop the stream's last owner while the source connects.
  const StreamRef keepAlive(this);
  auto* record = new ObservableSubscription(*this, std::move(onEvent), _iterating ? State::Waiting : State::Active,
                                            !tracker.keepsNothing());
  const ISubscription handle{Rc<Disposable>(record)};
  _records.push_back(record);
  ++_subscribers;
  if (_iterating) ++_waitingSubscribers;
  subscription = handle;
  tracker.track(handle);
  // Connecting comes last, as a source may push at once and the record must be listed and tracked
  // by then. A subscription made while `Connecting` does not call the source again.
  if (_source && _link == Link::Disconnected) connect();
  if (!_inlet) releaseLinksIfDry();
}

ISubscription Stream::subscribe(const ITracker& tracker, Handler onEvent) {
  ISubscription subscription;
  subscribe(tracker, std::move(onEvent), subscription);
  return subscription;
}

ISubscription Stream::link(Handler onEvent) { return subscribe(NoOpDisposableTracker::instance(), std::move(onEvent)); }

bool Stream::acceptQueued(const void* /*event*/) { return true; }

[[gnu::always_inline]] inline void Stream::dispatch(const void* event) {
  // By index: handlers append records, which wait for the next dispatch. None leaves the list before this one ends.
  for (std::size_t i = 0, count = _records.size(); i < count; ++i) {
    // Refers to the record itself, not to its place in the vector, which may move when a handler
    // subscribes.
    ObservableSubscription& record = *_records[i];
    // A record that an earlier handler unsubscribed is skipped within this same dispatch.
    if (record._state != State::Active) [[unlikely]]
      continue;
    if (!record.isOwned()) [[unlikely]] {
      // Outside the try: a report that throws ends the dispatch, as any failure of the dispatch itself does.
      noteDroppedHandle();
      continue;
    }
    // Inline, not through `guarded`: a try costs nothing until something throws, and a call per subscriber shows.
    try {
      record._onEvent(event);
    } catch (const std::exception& failure) {
      dropFailed(record, failure);
    } catch (...) {
      dropFailed(record, std::runtime_error("unknown exception"));
    }
  }
}

void Stream::noteDroppedHandle() {
  _needsPurge = true;
  reportDroppedHandle();
}

// Runs inside a dispatch, so `remove` only marks the record and the subscribers after it still get
// the event.
void Stream::dropFailed(ObservableSubscription& record, const std::exception& failure) {
  reportFailedHandler(failure);
  remove(record);
}

void Stream::push(const void* event) {
  // Queuing keeps the order equal for all: if the first handler pushes 2 while 1 is delivered, the
  // second still sees 1 before 2.
  if (_iterating) return enqueue(event);
  const StreamRef keepAlive(this);
  _iterating = true;
  try {
    dispatch(event);
  } catch (...) {
    // Handler exceptions end in `dispatch`; what arrives here is a failure of the dispatch itself,
    // rethrown only after the stream is settled.
    return complete(std::current_exception());
  }
  _iterating = false;
  if (!isSettled()) [[unlikely]]
    settle();
}

void Stream::settle() { complete(nullptr); }

void Stream::enqueue(const void* event) {
  if (!_queue) _queue = std::make_unique<Queue>();
  _queue->add(_type, event);
  ++_queued;
}

/// Settles what a dispatch left behind and delivers the queue; the pusher then gets the last failure, if any.
void Stream::complete(std::exception_ptr failure) {
  afterIteration();
  while (_queued != 0) {
    // Counted down before delivery, so `_queued` matches the waiting list if a handler calls for
    // `dropQueuedEvents`.
    --_queued;
    _iterating = true;
    _queue->takeOldest([&](const void* event) {
      try {
        if (acceptQueued(event)) dispatch(event);
      } catch (...) {
        // Later events are still delivered, and a later failure replaces this one.
        failure = std::current_exception();
      }
    });
    afterIteration();
  }
  if (!_inlet) releaseLinksIfDry();
  if (failure) std::rethrow_exception(failure);
}

void Stream::dropQueuedEvents() {
  for (; _queued != 0; --_queued) _queue->takeOldest([](const void*) {});
}

// Removing twice leaves the counts alone. With 3 subscribers of which 1 waits, `subscriberCount`
// is 2, and removing the waiting one keeps it at 2 - 0.
void Stream::remove(ObservableSubscription& record) {
  if (record._state == State::Waiting) --_waitingSubscribers;
  if (record._state != State::Removed) --_subscribers;
  record._state = State::Removed;
  _needsPurge = true;
  if (!_iterating) afterIteration();
}

void Stream::afterIteration() {
  _iterating = false;
  if (std::exchange(_waitingSubscribers, 0) != 0) {
    for (ObservableSubscription* record : _records) {
      if (record->_state == State::Waiting) record->_state = State::Active;
    }
  }
  // Cleared first, so that a removal made by a destructor inside `purge` sets it again and gets a
  // purge of its own.
  if (std::exchange(_needsPurge, false)) {
    purge();
    disconnectIfUnused();
  }
}

void Stream::purge() {
  ObservableSubscription* purged = nullptr;
  int dropped = 0;
  std::erase_if(_records, [&](ObservableSubscription* record) {
    if (record->_state != State::Removed) {
      if (record->isOwned()) return false;
      if (record->isDropped()) ++dropped;
      record->_state = State::Removed;
      --_subscribers;
    }
    // Chains the records through their own field, without allocating; the last one found becomes
    // the head and is unlisted first.
    record->_nextPurged = std::exchange(purged, record);
    return true;
  });
  // Destructors and log listeners may come back to this stream, so they run only now that the list is in order.
  while (purged) std::exchange(purged, purged->_nextPurged)->unlist();
  for (; dropped != 0; --dropped) reportDroppedHandle();
}

void Stream::connect() {
  _link = Link::Connecting;
  try {
    _connection = _source(Sink(*this));
  } catch (...) {
    // Lets the next subscriber try to connect again.
    _link = Link::Disconnected;
    throw;
  }
  _link = Link::Connected;
  // Handlers may have unsubscribed while the source was connecting, when there was no stored
  // connection to end yet.
  disconnectIfUnused();
}

void Stream::disconnectIfUnused() {
  if (_link != Link::Connected || !_records.empty()) return;
  // State and connection are reset before `unsubscribe` runs, so code that it reaches finds the
  // stream already disconnected.
  _link = Link::Disconnected;
  std::exchange(_connection, {}).unsubscribe();
}

// Callers make sure that no sink is left. A source that is not connected still counts as able to
// emit, since connecting hands it a new sink.
void Stream::releaseLinksIfDry() {
  const bool mayStillEmit = _iterating || _queued != 0 || (_source && _link != Link::Connected);
  if (mayStillEmit) return;
  const StreamRef keepAlive(this);
  // The size is read again each time, as releasing a handler can run destructors that change the
  // list.
  for (std::size_t i = 0; i < _records.size(); ++i) {
    ObservableSubscription& record = *_records[i];
    if (record._isTracked || record._state != State::Active) continue;
    // Set before the handler is released, so code that its destructor reaches sees the record as
    // dry.
    record._state = State::Dry;
    record._onEvent = {};
  }
}

// Two active subscribers and the kind `Observable` give `Observable(2 subs)`.
std::string Stream::describe(const std::string& kind) const {
  return fmt::format("{}({} subs)", kind, subscriberCount());
}

void failOnUnassignedHandle() { throw std::logic_error("A reactive value was used before one was assigned"); }

}  // namespace brisk::rx
