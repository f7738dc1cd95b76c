#pragma once

#include <tuple>
#include <type_traits>

#include "Code/Lib/Functional/Equality.h"
#include "Code/Lib/Functional/Nothing.h"
#include "Code/Lib/Reactive/Core/Fn.h"

/// Turns the typed callables of game code into the untyped ones of the core.
namespace brisk::rx {

template <class T>
const T& as(const void* value) {
  return *static_cast<const T*>(value);
}

template <class F, class T>
concept TakesPair = requires(F& f, const T& pair) {
  f(pair.first, pair.second);
};

/// Calls `f` with the value, without it, or with the parts of a pair or tuple. `f` may be a pointer to a member.
template <class F, class T>
decltype(auto) call(F& f, const T& value) {
  if constexpr (requires { f(value); }) {
    return f(value);
  } else if constexpr (requires { f(); }) {
    return f();
  } else if constexpr (std::is_member_pointer_v<F>) {
    return std::apply(f, std::tie(value));
  } else if constexpr (TakesPair<F, T>) {
    return f(value.first, value.second);
  } else if constexpr (detail::isInstanceOf<T, std::tuple>) {
    return std::apply(f, value);
  } else {
    return f(value);  // Nothing fits; this call makes the compiler say why.
  }
}

template <class F, class T>
using ResultOf = std::decay_t<decltype(rx::call(std::declval<F&>(), std::declval<const T&>()))>;

template <class T, class F>
Handler handler(F f) {
  return [f = std::move(f)](const void* event) mutable { rx::call(f, as<T>(event)); };
}

template <class T, class F>
Transform mapping(F f) {
  return [f = std::move(f)](const void* event, const Consumer& out) mutable {
    const auto result = rx::call(f, as<T>(event));
    out(&result);
  };
}

template <class T, class F>
Transform collecting(F f) {
  return [f = std::move(f)](const void* event, const Consumer& out) mutable {
    if (const auto result = rx::call(f, as<T>(event))) out.give(*result);
  };
}

template <class T, class F>
Compute computing(F f) {
  return [f = std::move(f)](const Consumer& out) mutable {
    const T result = f();
    out(&result);
  };
}

/// `sameValue` as a function object: the comparer wherever none is given.
struct DefaultEquality {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return sameValue(a, b);
  }
};

template <class T, class F>
Comparer comparing(F equal) {
  return [equal = std::move(equal)](const void* a, const void* b) mutable { return equal(as<T>(a), as<T>(b)); };
}

}  // namespace brisk::rx
