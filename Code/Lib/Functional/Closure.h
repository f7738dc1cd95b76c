#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brisk {

template <class Signature>
class Closure;

/// A function that can live in a cell: its copies share one body and are equal to each other, and to nothing else.
template <class Result, class... Arguments>
class Closure<Result(Arguments...)> {
 public:
  Closure() = default;

  template <class F>
  requires(!std::is_same_v<F, Closure> && std::is_invocable_r_v<Result, F&, Arguments...>) Closure(F body)
      : _body(std::make_shared<const Body>(std::move(body))) {}

  /// The body stays alive to the end of the call, even when the call replaces the last copy of this closure.
  Result operator()(Arguments... arguments) const {
    const auto running = _body;
    if (!running) throw std::bad_function_call();
    return (*running)(std::forward<Arguments>(arguments)...);
  }

  explicit operator bool() const { return _body != nullptr; }
  friend bool operator==(const Closure&, const Closure&) = default;

 private:
  using Body = std::function<Result(Arguments...)>;
  std::shared_ptr<const Body> _body;
};

}  // namespace brisk
