#pragma once

#include <exception>
#include <string>

#include "Code/Lib/Reactive/IObserver.h"
#include "Code/Lib/Reactive/IRxObservable.h"

/// Streams over things that are not streams.
namespace brisk::Observable {

/// Told, beside the log, of each subscription whose handles were all dropped.
inline rx::Fn<void(const std::string& errorMessage)>& onError = rx::onDroppedSubscription;

/// Told, beside the log, of each handler that threw.
inline rx::Fn<void(const std::string& errorMessage, const std::exception&)>& onException = rx::onFailedHandler;

template <class T>
IRxObservable<T> empty() {
  return {};
}

/// Calls `subscribeToSource(IObserver<T>)` at the first subscriber, and ends what that answered after the last.
template <class T, class F>
IRxObservable<T> a(F subscribeToSource) {
  return IRxObservable<T>(rx::plainStream(rx::eventType<T>, rx::sourceFn<T>(std::move(subscribeToSource))));
}

/// Registered while it has subscribers. `unregisterCallback` gets the token that `registerCallback` answered.
template <class T, class Register, class Unregister>
IRxObservable<T> fromEvent2(Register registerCallback, Unregister unregisterCallback) {
  return a<T>([registerCallback, unregisterCallback](const IObserver<T>& push) mutable {
    return Subscription([unregisterCallback, token = registerCallback(push)]() mutable { unregisterCallback(token); });
  });
}

/// Registered while it has subscribers. Both functions get the same `IObserver<T>`.
template <class T, class Register, class Unregister>
IRxObservable<T> fromEvent(Register registerCallback, Unregister unregisterCallback) {
  return fromEvent2<T>(
      [registerCallback](const IObserver<T>& push) mutable {
        registerCallback(push);
        return push;
      },
      std::move(unregisterCallback));
}

/// `fromEvent` for a source whose callbacks take no argument.
template <class Register, class Unregister>
IRxObservable<Nothing> fromEventUnit(Register registerCallback, Unregister unregisterCallback) {
  return fromEvent<Nothing>(std::move(registerCallback), std::move(unregisterCallback));
}

/// The events of all `observables`, subscribed in order.
template <class Streams>
auto joinAll(const Streams& observables) {
  using T = typename Streams::value_type::Event;
  return empty<T>().joinAll({observables.begin(), observables.end()});
}

}  // namespace brisk::Observable
