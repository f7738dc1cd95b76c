#pragma once

#include "Code/Lib/Reactive/Core/Adapters.h"

namespace brisk {

template <class T>
class IRxVal;

/// A value that can only be read, and is computed on every read. Every reactive value converts to one.
template <class T>
class Val {
 public:
  template <class F>
  requires std::is_invocable_r_v<T, F&>
  explicit Val(F get) : _get(std::move(get)) {}

  template <class Rx>
  requires std::is_base_of_v<IRxVal<T>, Rx> Val(const Rx& source) : _get([source] { return source.value(); }) {}

  /// Takes a getter, or the value itself.
  template <class Source>
  static Val a(Source source) {
    if constexpr (std::is_invocable_r_v<T, Source&>) {
      return Val(std::move(source));
    } else {
      return Val([value = T(std::move(source))] { return value; });
    }
  }

  T value() const { return _get(); }

  template <class F>
  auto map(F f) const {
    return Val<rx::ResultOf<F, T>>([get = _get, f = std::move(f)]() mutable -> rx::ResultOf<F, T> {
      const T value = get();
      return rx::call(f, value);
    });
  }

  Val invert() const requires std::is_same_v<T, bool> {
    return map([](bool flag) { return !flag; });
  }

 private:
  rx::Fn<T()> _get;
};

template <class T>
using IVal = Val<T>;

}  // namespace brisk
