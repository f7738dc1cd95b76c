#pragma once

#include "Code/Lib/Reactive/IObserver.h"
#include "Code/Lib/Reactive/IRxObservable.h"

namespace brisk {

/// A stream that code feeds. Copies are the same subject; hand it out as an `IRxObservable` to keep `push` to yourself.
template <class T>
class Subject : public IRxObservable<T> {
 public:
  Subject() : Subject(rx::subject(rx::eventType<T>)) {}

  /// An event pushed from inside one of this subject's handlers waits until the running one has reached everybody.
  void push(T event) const { this->node().push(&event); }
  void push() const requires std::is_same_v<T, Nothing> { this->node().push(&nothing); }

  operator IObserver<T>() const { return IObserver<T>(_sink); }

 protected:
  explicit Subject(rx::StreamRef node) : IRxObservable<T>(std::move(node)), _sink(this->node()) {}

 private:
  rx::Sink _sink;
};

template <class T>
using ISubject = Subject<T>;

/// Shows each new subscriber every event pushed so far.
template <class T>
class ReplaySubject : public Subject<T> {
 public:
  ReplaySubject() : Subject<T>(rx::replaySubject(rx::eventType<T>)) {}

  void clear() const { rx::clearStoredEvents(this->node()); }
};

/// Keeps what is pushed while nobody listens, and hands it to the next subscriber.
template <class T>
class CacheSubject : public Subject<T> {
 public:
  CacheSubject() : Subject<T>(rx::cacheSubject(rx::eventType<T>)) {}

  std::size_t cacheCount() const { return rx::storedEventCount(this->node()); }
};

}  // namespace brisk
