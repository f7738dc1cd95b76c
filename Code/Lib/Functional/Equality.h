#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace brisk {

/// The one test of whether a value changed. Values compare by value, and NaN equals NaN, also inside tuples, variants
/// and the maths types. `ReadOnlyList`, `ReadOnlyDict`, `Closure` and shared pointers compare by identity. An object
/// with no equality at all is the same only as itself, so every copy of it counts as a change.
template <class T>
constexpr bool sameValue(const T& a, const T& b);

namespace detail {

/// `std::isnan` is not constexpr.
constexpr bool isNan(std::floating_point auto number) { return __builtin_isnan(number); }

template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool isTuple = isInstanceOf<T, std::tuple> || isInstanceOf<T, std::pair>;

template <class T, std::size_t count>
concept SizeOfFloats = std::is_trivially_copyable_v<T> && sizeof(T) == count * sizeof(float);

/// The components of a maths type. They are recognised by shape, which keeps this header free of the maths headers.
template <class T>
constexpr auto componentsOf(const T& v) {
  if constexpr (SizeOfFloats<T, 2> && requires { v.x + v.y; }) {
    return std::tie(v.x, v.y);
  } else if constexpr (SizeOfFloats<T, 3> && requires { v.x + v.y + v.z; }) {
    return std::tie(v.x, v.y, v.z);
  } else if constexpr (SizeOfFloats<T, 4> && requires { v.x + v.y + v.z + v.w; }) {
    return std::tie(v.x, v.y, v.z, v.w);
  } else if constexpr (SizeOfFloats<T, 4> && requires { v.r + v.g + v.b + v.a; }) {
    return std::tie(v.r, v.g, v.b, v.a);
  } else if constexpr (SizeOfFloats<T, 4> && requires { v.x + v.y + v.width + v.height; }) {
    return std::tie(v.x, v.y, v.width, v.height);
  } else if constexpr (SizeOfFloats<T, 6> && requires { v.center + v.size; }) {
    return std::tie(v.center, v.size);
  }
}

template <class Tuple, std::size_t... index>
constexpr bool sameElements(const Tuple& a, const Tuple& b, std::index_sequence<index...>) {
  return (sameValue(std::get<index>(a), std::get<index>(b)) && ...);
}

template <class Variant, std::size_t... index>
constexpr bool sameAlternative(const Variant& a, const Variant& b, std::index_sequence<index...>) {
  return ((a.index() == index && b.index() == index && sameValue(std::get<index>(a), std::get<index>(b))) || ...);
}

template <class List>
constexpr bool sameItems(const List& a, const List& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameValue<typename List::value_type>(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace detail

template <class T>
constexpr bool sameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (detail::isNan(a) && detail::isNan(b));
  } else if constexpr (std::is_scalar_v<T>) {
    return a == b;
  } else if constexpr (detail::isTuple<T>) {
    return detail::sameElements(a, b, std::make_index_sequence<std::tuple_size_v<T>>());
  } else if constexpr (detail::isInstanceOf<T, std::variant>) {
    return detail::sameAlternative(a, b, std::make_index_sequence<std::variant_size_v<T>>());
  } else if constexpr (detail::isInstanceOf<T, std::optional>) {
    return a.has_value() == b.has_value() && (!a || sameValue(*a, *b));
  } else if constexpr (detail::isInstanceOf<T, std::vector>) {
    return detail::sameItems(a, b);
  } else if constexpr (!std::is_void_v<decltype(detail::componentsOf(a))>) {
    return sameValue(detail::componentsOf(a), detail::componentsOf(b));
  } else if constexpr (requires { a == b; }) {
    return a == b;
  } else {
    return std::is_empty_v<T> || &a == &b;
  }
}

}  // namespace brisk
