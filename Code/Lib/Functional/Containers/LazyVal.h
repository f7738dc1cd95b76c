#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace brisk {

/// A value computed by its first read. When the computation throws, the next read tries again.
template <class A>
class LazyVal {
 public:
  explicit LazyVal(std::function<A()> compute) : _compute(std::move(compute)) {}
  static LazyVal a(std::function<A()> compute) { return LazyVal(std::move(compute)); }

  const A& value() const {
    if (!_value) _value.emplace(_compute());
    return *_value;
  }

  operator const A&() const { return value(); }

 private:
  mutable std::optional<A> _value;
  std::function<A()> _compute;
};

template <class F>
LazyVal(F) -> LazyVal<std::invoke_result_t<F&>>;

}  // namespace brisk
