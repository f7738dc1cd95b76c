#include "Code/Lib/Reactive/Core/Subjects.h"

#include <deque>

namespace brisk::rx {
namespace {

class PlainSubject final : public Stream {
 public:
  using Stream::Stream;
  std::string toString() const override { return describe("Subject"); }
};

/// Shows each new subscriber the events that it has stored.
class StoringSubject : public Stream {
 public:
  using Stream::Stream;

  void subscribe(const ITracker& tracker, Handler onEvent, ISubscription& subscription) override {
    const StreamRef keepAlive(this);
    Stream::subscribe(tracker, onEvent, subscription);
    // By index and by copy: the handler may store more events, or clear them.
    for (std::size_t i = 0; i < _events.size(); ++i) onEvent(AnyValue(type(), _events[i].get()).get());
  }

  std::size_t storedCount() const { return _events.size(); }
  void clear() { _events.clear(); }

 protected:
  void store(const void* event) { _events.emplace_back(type(), event); }

 private:
  std::deque<AnyValue> _events;
};

class ReplayingSubject final : public StoringSubject {
 public:
  using StoringSubject::StoringSubject;

  void push(const void* event) override {
    const StreamRef keepAlive(this);
    Stream::push(event);
    store(event);
  }

  std::string toString() const override { return describe("ReplaySubject"); }
};

class CachingSubject final : public StoringSubject {
 public:
  using StoringSubject::StoringSubject;

  void subscribe(const ITracker& tracker, Handler onEvent, ISubscription& subscription) override {
    const StreamRef keepAlive(this);
    StoringSubject::subscribe(tracker, std::move(onEvent), subscription);
    clear();
  }

  void push(const void* event) override {
    if (subscriberCount() == 0) return store(event);
    Stream::push(event);
  }

  std::string toString() const override { return describe("CacheSubject"); }
};

}  // namespace

StreamRef subject(const EventType& type) { return makeRc<PlainSubject>(type); }
StreamRef replaySubject(const EventType& type) { return makeRc<ReplayingSubject>(type); }
StreamRef cacheSubject(const EventType& type) { return makeRc<CachingSubject>(type); }

std::size_t storedEventCount(const Stream& subject) {
  return static_cast<const StoringSubject&>(subject).storedCount();
}

void clearStoredEvents(Stream& subject) { static_cast<StoringSubject&>(subject).clear(); }

}  // namespace brisk::rx
