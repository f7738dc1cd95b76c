#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

/// `Left(x)` and `Right(x)` name the side where the type does not tell it, and convert to any fitting `Either`.
template <class L>
struct Left {
  constexpr explicit Left(L held) : value(std::move(held)) {}
  L value;
};

template <class R>
struct Right {
  constexpr explicit Right(R held) : value(std::move(held)) {}
  R value;
};

template <class L, class R>
class Either;

namespace detail {

template <class T>
concept BareValue = !isInstanceOf<T, Either> && !isInstanceOf<T, Left> && !isInstanceOf<T, Right>;

/// Whether a value of type `T` can only be meant for `Side`.
template <class T, class Side, class Other>
concept BelongsTo = BareValue<T> && !std::is_same_v<T, Other> &&
                    (std::is_same_v<T, Side> || (std::is_convertible_v<T, Side> && !std::is_convertible_v<T, Other>));

}  // namespace detail

/// One of two values. By convention the left one is a failure, mostly a message, and the right one the success.
template <class L, class R>
class Either {
 public:
  constexpr Either() : _right(R()) {}

  template <class T>
  constexpr Either(Left<T> left) : _left(L(std::move(left.value))) {}
  template <class T>
  constexpr Either(Right<T> right) : _right(R(std::move(right.value))) {}

  template <class T>
  requires(detail::BelongsTo<T, L, R> || detail::BelongsTo<T, R, L>) constexpr Either(T value)
      : Either(std::conditional_t<detail::BelongsTo<T, L, R>, Left<T>, Right<T>>(std::move(value))) {}

  constexpr bool isLeft() const { return _left.isSome(); }
  constexpr bool isRight() const { return !isLeft(); }

  /// The side that is not held reads as its type's default value.
  constexpr L left() const { return _left.getOrThrow(); }
  constexpr R right() const { return _right.getOrThrow(); }

  constexpr Option<L> asLeft() const { return _left; }
  constexpr Option<R> asRight() const { return _right; }

  /// Writes both arguments in every case, and answers `isRight`.
  constexpr bool valOut(L& left, R& right) const {
    _left.valOut(left);
    return _right.valOut(right);
  }

  template <class IfLeft, class IfRight>
  constexpr auto fold(IfLeft&& ifLeft, IfRight&& ifRight) const {
    return _right.fold([&] { return ifLeft(*_left); }, ifRight);
  }

  template <class IfLeft, class IfRight>
  constexpr void voidFold(IfLeft&& ifLeft, IfRight&& ifRight) const {
    _right.voidFold([&] { ifLeft(*_left); }, ifRight);
  }

  template <class F>
  constexpr auto map(F&& f) const -> Either<L, std::decay_t<std::invoke_result_t<F&, const R&>>> {
    if (isLeft()) return Left<L>(*_left);
    return Right<std::decay_t<std::invoke_result_t<F&, const R&>>>(*_right.map(f));
  }

  template <class F>
  constexpr auto flatMap(F&& f) const -> std::decay_t<std::invoke_result_t<F&, const R&>> {
    if (isLeft()) return Left<L>(*_left);
    return *_right.map(f);
  }

  /// Gathers successes in a tuple, which grows by one with each further `add`. The first failure wins.
  template <class Next>
  constexpr auto add(const Either<L, Next>& next) const {
    return flatMap([&](const R& gathered) {
      return next.map([&](const Next& last) {
        if constexpr (detail::isInstanceOf<R, std::tuple>) {
          return std::tuple_cat(gathered, std::tuple<Next>(last));
        } else {
          return std::tuple<R, Next>(gathered, last);
        }
      });
    });
  }

  friend constexpr bool operator==(const Either& a, const Either& b) {
    return a._left == b._left && a._right == b._right;
  }

  /// Whether a check of authored data looks at that field: the side that is not held is skipped.
  constexpr bool shouldValidate(std::string_view field) const { return field != (isLeft() ? "_right" : "_left"); }

  std::uint32_t hashCode() const {
    return isLeft() ? hashMultiplier ^ brisk::hashCode(*_left) : brisk::hashCode(*_right);
  }

 private:
  friend struct AuthoredValue<Either>;

  Option<L> _left;
  Option<R> _right;
};

/// In content: `{_left: value}` or `{_right: value}`.
template <class L, class R>
struct AuthoredValue<Either<L, R>> {
  static void load(Either<L, R>& either, const auto& content) {
    const auto left = content.find("_left");
    const auto right = content.find("_right");
    if (content.entries().size() != 1 || (!left && !right)) content.fail("expected either _left or _right");
    if (left) {
      either = Left<L>(L());
      left->loadInto(*either._left);
    } else {
      either = Right<R>(R());
      right->loadInto(*either._right);
    }
  }

  static void copy(const Either<L, R>& from, Either<L, R>& to, const Remap& remap) {
    AuthoredValue<Option<L>>::copy(from._left, to._left, remap);
    AuthoredValue<Option<R>>::copy(from._right, to._right, remap);
  }

  static bool equals(const Either<L, R>& mine, const Either<L, R>& theirs, const Remap& pairs) requires requires {
    AuthoredValue<Option<L>>::equals(mine._left, theirs._left, pairs);
    AuthoredValue<Option<R>>::equals(mine._right, theirs._right, pairs);
  }
  {
    return AuthoredValue<Option<L>>::equals(mine._left, theirs._left, pairs) &&
           AuthoredValue<Option<R>>::equals(mine._right, theirs._right, pairs);
  }

  static void check(Either<L, R>& either, auto& check) {
    check.visit(either._left);
    check.visit(either._right);
  }
};

/// Factories for where the whole type must be known at once. `example` only serves to fix the other side's type.
namespace EitherExts {

template <class L, class R>
constexpr Either<L, R> left(L value, [[maybe_unused]] const R& example = R()) {
  return Left<L>(std::move(value));
}

template <class L, class R>
constexpr Either<L, R> right(R value, [[maybe_unused]] const L& example = L()) {
  return Right<R>(std::move(value));
}

}  // namespace EitherExts

}  // namespace brisk
