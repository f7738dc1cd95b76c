#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Code/Lib/Functional/Equality.h"
#include "Code/Lib/Functional/Hash.h"
#include "Engine/Assets/AuthoredFields.h"

namespace brisk {

class Remap;

struct NoneType {};

/// Converts to the empty `Option` of any type.
inline constexpr NoneType None;

/// A value or nothing. A present one is always made explicitly, with `Some::a`.
///
///     if (auto target = closestEnemy()) aimAt(target->position());
///     float range = gun.map(&Gun::range).getOrElse(0);
template <class A>
class Option {
 public:
  using value_type = A;

  constexpr Option() {}
  constexpr Option(NoneType) {}
  constexpr explicit Option(A value) : _value(std::in_place, std::move(value)) {}

  template <std::same_as<std::optional<A>> Optional>
  constexpr Option(Optional value) : _value(std::move(value)) {}

  template <class B>
  requires(!std::is_same_v<A, B> && !std::is_same_v<A, Option<B>> &&
           std::is_convertible_v<const B&, A>) constexpr Option(const Option<B>& other) {
    if (other) _value.emplace(*other);
  }

  constexpr operator std::optional<A>() const { return _value; }

  constexpr bool isSome() const { return _value.has_value(); }
  constexpr bool isNone() const { return !isSome(); }
  constexpr explicit operator bool() const { return isSome(); }

  /// These throw `std::bad_optional_access` when there is no value.
  constexpr const A& operator*() const& { return _value.value(); }
  constexpr A& operator*() & { return _value.value(); }
  constexpr A operator*() && { return std::move(_value).value(); }
  constexpr const A* operator->() const { return &_value.value(); }
  constexpr A* operator->() { return &_value.value(); }

  /// Despite its name, an empty option answers `A`'s default value. Only a type without one throws.
  constexpr A getOrThrow() const {
    if constexpr (std::is_default_constructible_v<A>) {
      if (isNone()) return A();
    }
    return _value.value();
  }

  constexpr A getOrElse(A defaultValue) const { return isSome() ? *_value : std::move(defaultValue); }

  /// Writes `value` in every case: the default value when empty.
  constexpr bool valOut(A& value) const {
    value = getOrThrow();
    return isSome();
  }

  /// `f` is a function of the value, or a pointer to one of its members.
  template <class F>
  constexpr auto map(F&& f) const {
    using B = std::decay_t<std::invoke_result_t<F&, const A&>>;
    return isSome() ? Option<B>(std::apply(f, std::tie(*_value))) : Option<B>();
  }

  template <class F>
  constexpr auto flatMap(F&& f) const {
    using Result = std::decay_t<std::invoke_result_t<F&, const A&>>;
    return isSome() ? std::apply(f, std::tie(*_value)) : Result();
  }

  template <class IfNone, class IfSome>
  constexpr auto fold(IfNone&& ifNone, IfSome&& ifSome) const -> std::decay_t<std::invoke_result_t<IfSome&, const A&>> {
    if (isSome()) return ifSome(*_value);
    return ifNone();
  }

  template <class IfNone, class IfSome>
  constexpr void voidFold(IfNone&& ifNone, IfSome&& ifSome) const {
    if (isSome()) {
      ifSome(*_value);
    } else {
      ifNone();
    }
  }

  /// Like `|`, but computes the fallback only when it is needed.
  template <class F>
  constexpr Option orElse(F&& fallback) const {
    if (isSome()) return *this;
    return fallback();
  }

  /// The left one when it is present, else the right one.
  friend constexpr Option operator|(const Option& a, const Option& b) { return a.isSome() ? a : b; }
  friend constexpr bool operator==(const Option& a, const Option& b) { return sameValue(a._value, b._value); }

  /// The fields that a check of authored data skips.
  std::vector<std::string_view> blacklistedValidationFields() const {
    if (isSome()) return {};
    return {"_value"};
  }

  std::uint32_t hashCode() const { return isSome() ? (brisk::hashCode(*_value) * hashMultiplier) ^ 1U : 0; }

 private:
  friend struct AuthoredValue<Option>;

  std::optional<A> _value;
};

template <class A>
Option(std::optional<A>) -> Option<A>;

/// In content: the value itself. An absent key or `none` leaves it empty.
template <class A>
struct AuthoredValue<Option<A>> {
  using Stored = AuthoredValue<std::optional<A>>;

  static void load(Option<A>& option, const ContentValue& content) { Stored::load(option._value, content); }
  static void copy(const Option<A>& from, Option<A>& to, const Remap& remap) {
    Stored::copy(from._value, to._value, remap);
  }
  static bool equals(const Option<A>& mine, const Option<A>& theirs, const Remap& pairs) requires requires {
    Stored::equals(mine._value, theirs._value, pairs);
  }
  { return Stored::equals(mine._value, theirs._value, pairs); }
  static void check(Option<A>& option, ContentCheck& check) { Stored::check(option._value, check); }
  static bool isEmpty(const Option<A>& option) { return option.isNone(); }
};

/// The ways to make an `Option`.
namespace Some {

template <class A>
constexpr Option<std::decay_t<A>> a(A&& value) {
  return Option<std::decay_t<A>>(std::forward<A>(value));
}

template <class A>
constexpr Option<std::decay_t<A>> opt(bool condition, A&& value) {
  if (!condition) return None;
  return a(std::forward<A>(value));
}

/// Empty for a null pointer or a handle to nothing; a type that cannot be null is always present.
template <class A>
constexpr Option<A> opt(A value) {
  if constexpr (std::is_pointer_v<A> || requires { value.operator->(); }) {
    if (!value) return None;
  }
  return a(std::move(value));
}

template <class Range>
constexpr auto headOption(Range&& range) {
  using Result = Option<std::decay_t<decltype(*std::begin(range))>>;
  auto first = std::begin(range);
  return first != std::end(range) ? Result(*first) : Result();
}

}  // namespace Some

}  // namespace brisk
