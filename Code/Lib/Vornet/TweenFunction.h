#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "Code/Lib/Reactive/Core/Rc.h"

namespace brisk {

template <class Signature>
class TweenFunction;

/// A plain function or a closure, small and one jump away, because each tween calls several in every frame.
/// Two are equal when they are the same function, or copies of one closure.
template <class Result, class... Arguments>
class TweenFunction<Result(Arguments...)> {
 public:
  using Plain = Result (*)(Arguments...);

  template <class F>
  requires(!std::is_same_v<F, TweenFunction> && std::is_invocable_v<F&, Arguments...>) TweenFunction(F function) {
    if constexpr (std::is_convertible_v<F, Plain>) {
      _plain = function;
    } else {
      _closure = rx::Rc<Body>(new BodyOf<F>(std::move(function)));
    }
  }

  Result operator()(Arguments... arguments) const {
    return _plain ? _plain(arguments...) : _closure->call(arguments...);
  }

  /// Whether this is that plain function.
  bool is(Plain function) const { return _plain == function; }

  bool operator==(const TweenFunction&) const = default;
  std::uint32_t hashCode() const {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(_plain) ^
                                      reinterpret_cast<std::uintptr_t>(_closure.get()));
  }

 private:
  struct Body : rx::RefCounted {
    virtual Result call(Arguments... arguments) = 0;
  };

  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(F body) : function(std::move(body)) {}
    Result call(Arguments... arguments) override { return function(arguments...); }
    F function;
  };

  Plain _plain = nullptr;
  rx::Rc<Body> _closure;
};

/// Sets a target's property to the value, or adds the value to it when `relative`.
template <class Value, class Target>
using TweenMutator = TweenFunction<void(Value value, Target target, bool relative)>;

}  // namespace brisk
