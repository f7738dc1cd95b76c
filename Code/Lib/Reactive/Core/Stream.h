#pragma once

// How data flows
//
// A `Stream` hands each event to its subscribers in order, on the pusher's stack: one dispatch. Whatever a handler does
// to that stream meanwhile (push, subscribe, unsubscribe) is noted, and settled when the dispatch ends. A stream with a
// source function is connected to its upstream only while it has subscribers.
//
// Strong edges point upstream: tracker > subscription > stream > connection > sources, and stream > handlers. The way
// down is a `Sink`, which does not own its stream. Once no sink is left, a stream can never emit again: it has run
// dry, and lets go of the handlers that no tracker will end. Those hold the sinks of the streams below it, so a whole
// chain, with any future waiting at its end, is freed with whoever fed it.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Code/Lib/Reactive/Core/AnyValue.h"
#include "Code/Lib/Reactive/ITracker.h"

namespace brisk::rx {

class ObservableSubscription;
class Stream;

/// The right to push into a stream. Pushes are lost once the stream is gone.
class Sink {
 public:
  Sink() = default;
  explicit Sink(Stream& stream);

  void operator()(const void* event) const;

  /// Null once the stream is gone.
  Stream* stream() const { return _inlet ? _inlet->stream : nullptr; }
  bool operator==(const Sink& other) const { return stream() == other.stream(); }

 private:
  friend class Stream;

  struct Inlet final : RefCounted {
    ~Inlet() override;
    Stream* stream = nullptr;
  };

  Rc<Inlet> _inlet;
};

/// Subscribes a sink upstream, and answers the subscription that disconnects it.
using SourceFn = Fn<ISubscription(const Sink&)>;

/// Told, beside the log, of each subscription whose handles were all dropped.
extern Fn<void(const std::string& errorMessage)> onDroppedSubscription;
/// Told, beside the log, of each handler that threw.
extern Fn<void(const std::string& errorMessage, const std::exception&)> onFailedHandler;

class Stream : public RefCounted {
 public:
  explicit Stream(const EventType& type, SourceFn source = {});

  /// Writes `subscription` before the first event can reach `onEvent`.
  virtual void subscribe(const ITracker& tracker, Handler onEvent, ISubscription& subscription);
  ISubscription subscribe(const ITracker& tracker, Handler onEvent);

  /// Subscribes on no tracker, as operators do: the answer is the subscription's only owner.
  ISubscription link(Handler onEvent);

  /// `event` must stay as it is until the call returns.
  virtual void push(const void* event);

  /// Leaves out subscribers that wait for the running dispatch to end.
  virtual int subscriberCount() const { return _subscribers - _waitingSubscribers; }

  virtual std::string toString() const { return describe("Observable"); }
  const EventType& type() const { return _type; }
  const SourceFn& source() const { return _source; }

 protected:
  ~Stream() override;
  void onLastRelease() override;

  /// Asked when an event that had to wait gets its turn; false swallows it.
  virtual bool acceptQueued(const void* event);

  bool isDispatching() const { return _iterating; }

  std::string describe(const std::string& kind) const;
  bool hasSubscribers() const { return _subscribers != 0; }
  bool hasSink() const { return _inlet != nullptr; }
  bool hasQueuedEvents() const { return _queued != 0; }
  void dropQueuedEvents();

 private:
  friend class ObservableSubscription;
  friend class Sink;
  class Queue;
  enum class Link : unsigned char { Disconnected, Connecting, Connected };

  /// Tested after every dispatch: one branch, not four, on the way out.
  bool isSettled() const {
    return (static_cast<unsigned>(_waitingSubscribers) | static_cast<unsigned>(_queued) | unsigned{_needsPurge} |
            unsigned{_inlet == nullptr}) == 0;
  }
  void enqueue(const void* event);
  void dispatch(const void* event);
  void dropFailed(ObservableSubscription& record, const std::exception& failure);
  [[gnu::cold]] void noteDroppedHandle();
  void complete(std::exception_ptr failure);
  [[gnu::noinline]] void settle();
  void remove(ObservableSubscription& record);
  void afterIteration();
  void purge();
  void connect();
  void disconnectIfUnused();
  void releaseLinksIfDry();

  const EventType& _type;
  std::vector<ObservableSubscription*> _records;
  int _subscribers = 0;
  int _waitingSubscribers = 0;
  int _queued = 0;
  bool _iterating = false;
  bool _needsPurge = false;
  Link _link = Link::Disconnected;
  Sink::Inlet* _inlet = nullptr;
  std::unique_ptr<Queue> _queue;
  SourceFn _source;
  ISubscription _connection;
};

using StreamRef = Rc<Stream>;

inline void Sink::operator()(const void* event) const {
  if (Stream* target = stream()) target->push(event);
}

/// Throws `std::logic_error`: a value or a cell was used before anything was assigned to its handle.
[[noreturn]] void failOnUnassignedHandle();

}  // namespace brisk::rx
