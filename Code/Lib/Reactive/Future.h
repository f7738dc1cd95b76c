#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Reactive/Core/ErasedFuture.h"
#include "Code/Lib/Reactive/MainThread.h"

namespace brisk {

template <class T>
class Promise;

/// A result that arrives once. Any thread may complete it; its callbacks run on the main thread. It cannot fail or be
/// cancelled, and no tracker ends its callbacks: they may outlive the scene, so they must not capture `this`.
template <class T>
class Future {
 public:
  using Event = T;

  /// A new, pending future.
  Future() : _erased(rx::eventType<T>) {}
  explicit Future(const rx::ErasedFuture& erased) : _erased(erased) {}

  /// A new, pending future, which `promise` completes.
  static Future a(Promise<T>& promise) {
    promise = Promise<T>();
    return promise.future();
  }

  static Future completed(const T& value = T()) {
    Future future;
    future.tryComplete(value);
    return future;
  }

  Option<T> value() const {
    const void* value = _erased.value();
    return value ? Option<T>(rx::as<T>(value)) : Option<T>();
  }

  bool isCompleted() const { return _erased.value() != nullptr; }

  /// The first completion wins; later ones are ignored.
  void tryComplete(const T& value) const { _erased.tryComplete(&value); }
  void tryComplete() const requires std::is_same_v<T, Nothing> { _erased.tryComplete(&nothing); }

  /// Runs `callback` at once when already completed. Disposing the answer before the completion cancels the callback;
  /// dropping it does not. A callback that throws is logged.
  template <class F>
  IDisposable subscribe(F callback) const {
    return _erased.subscribe(rx::handler<T>(std::move(callback)));
  }

  /// An `f` that answers nothing gives a `Future<Nothing>`.
  template <class F>
  auto map(F f) const {
    using B = rx::ResultOf<F, T>;
    if constexpr (std::is_void_v<B>) {
      return map([f = std::move(f)](const T& value) mutable {
        rx::call(f, value);
        return nothing;
      });
    } else {
      return Future<B>(_erased.transformed(rx::eventType<B>, rx::mapping<T>(std::move(f))));
    }
  }

  /// Completes with the future that `f` answers.
  template <class F>
  auto flatMap(F f) const {
    using B = typename rx::ResultOf<F, T>::Event;
    return Future<B>(_erased.chained(rx::eventType<B>, [f = std::move(f)](const void* value) mutable {
      return rx::call(f, rx::as<T>(value)).erased();
    }));
  }

  /// Stays pending for good when `f` answers an empty `Option`.
  template <class F>
  auto collect(F f) const {
    using B = typename rx::ResultOf<F, T>::value_type;
    return Future<B>(_erased.transformed(rx::eventType<B>, rx::collecting<T>(std::move(f))));
  }

  bool operator==(const Future&) const = default;
  const rx::ErasedFuture& erased() const { return _erased; }

 private:
  rx::ErasedFuture _erased;
};

/// The side of a future that its producer keeps. A default one comes with a new, pending future.
template <class T>
class Promise {
 public:
  Promise() = default;
  explicit Promise(const Future<T>& future) : _future(future) {}

  Future<T> future() const { return _future; }
  void tryComplete(const T& value) const { _future.tryComplete(value); }
  void tryComplete() const requires std::is_same_v<T, Nothing> { _future.tryComplete(); }
  bool operator==(const Promise&) const = default;

 private:
  Future<T> _future;
};

namespace Exts {

/// Completes in the first frame after a platform task has ended, whatever its outcome and whichever thread it ends on.
/// A task is anything that takes such a continuation through `continueWith`.
template <class Task>
Future<Nothing> toFuture(Task&& task) {
  const Future<Nothing> future;
  task.continueWith([future](const auto&...) { MainThread::enqueue([future] { future.tryComplete(); }); });
  return future;
}

}  // namespace Exts

}  // namespace brisk
