#pragma once

#include "Code/Lib/Reactive/Core/Stream.h"

namespace brisk {

/// The way into a stream, which can be called like a function. It does not keep the stream alive.
template <class T>
class IObserver {
 public:
  explicit IObserver(rx::Sink sink) : _sink(std::move(sink)) {}

  void push(T event) const { _sink(&event); }
  void operator()(T event) const { _sink(&event); }
  void operator()() const requires std::is_same_v<T, Nothing> { _sink(&nothing); }
  bool operator==(const IObserver&) const = default;

 private:
  rx::Sink _sink;
};

namespace rx {

/// `subscribeToSource` takes an `IObserver<T>` and answers an `ISubscription`.
template <class T, class F>
SourceFn sourceFn(F subscribeToSource) {
  return
      [f = std::move(subscribeToSource)](const Sink& sink) mutable -> ISubscription { return f(IObserver<T>(sink)); };
}

}  // namespace rx

}  // namespace brisk
