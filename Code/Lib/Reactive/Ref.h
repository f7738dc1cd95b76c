#pragma once

#include "Code/Lib/Reactive/Core/Adapters.h"
#include "Code/Lib/Reactive/Core/Rc.h"

namespace brisk {

template <class T>
class RefWithCallback;

/// A mutable box that tells nobody of its changes. Copies are the same box, so closures can share a local through it.
template <class T>
class Ref {
 public:
  Ref() : Ref(T()) {}
  explicit Ref(T value) : _box(new Box(std::move(value))) {}

  static Ref a(T value) { return Ref(std::move(value)); }
  static RefWithCallback<T> a(const T& value, rx::Fn<void(const T&, const T&)> callback) {
    return RefWithCallback<T>(std::move(callback), value);
  }

  T& value() const { return _box->value; }
  void set(T value) const { _box->value = std::move(value); }
  bool operator==(const Ref&) const = default;

 private:
  struct Box final : rx::RefCounted {
    explicit Box(T initial) : value(std::move(initial)) {}
    T value;
  };

  rx::Rc<Box> _box;
};

/// A box that reports each change as `callback(old, new)`, and its first value as `callback(value, value)`.
template <class T>
class RefWithCallback {
 public:
  RefWithCallback(rx::Fn<void(const T&, const T&)> callback, const T& value)
      : _callback(std::move(callback)), _box(value) {
    _callback(value, value);
  }

  T value() const { return _box.value(); }

  void set(T value) const {
    if (sameValue(_box.value(), value)) return;
    const T old = std::exchange(_box.value(), value);
    const auto callback = _callback;  // It may destroy this box.
    callback(old, value);
  }

 private:
  rx::Fn<void(const T&, const T&)> _callback;
  Ref<T> _box;
};

}  // namespace brisk
