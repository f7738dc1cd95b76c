/*
 * Holds one of three typed values in a variant and uses the variant's index as the case. The typed
 * readers wrap the held value in an `Option`, which is empty for the other two cases, while the
 * folds branch on the case and call one matching function.
 */
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "Code/Lib/Functional/Option.h"

namespace brisk {

// The order must match the type arguments of `_held`, because `which` casts the index: a held `B`
// has index 1.
enum class OneOfCase { A, B, C };

/// Exactly one of three values, of three distinct types.
template <class A, class B, class C>
class OneOf {
 public:
  // Holds a default `A`, the variant's first alternative.
  OneOf() = default;
  OneOf(A a) : _held(std::move(a)) {}
  OneOf(B b) : _held(std::move(b)) {}
  OneOf(C c) : _held(std::move(c)) {}

  OneOfCase which() const { return static_cast<OneOfCase>(_held.index()); }
  bool isA() const { return which() == OneOfCase::A; }
  bool isB() const { return which() == OneOfCase::B; }
  bool isC() const { return which() == OneOfCase::C; }

  Option<A> asA() const { return as<A>(); }
  Option<B> asB() const { return as<B>(); }
  Option<C> asC() const { return as<C>(); }

  /// A case that is not held reads as its type's default value.
  A unsafeGetA() const { return asA().getOrThrow(); }
  B unsafeGetB() const { return asB().getOrThrow(); }
  C unsafeGetC() const { return asC().getOrThrow(); }

  // The result type is taken from `ifC` alone, so what `ifA` and `ifB` answer must convert to it.
  template <class IfA, class IfB, class IfC>
  auto fold(IfA&& ifA, IfB&& ifB, IfC&& ifC) const -> std::decay_t<std::invoke_result_t<IfC&, const C&>> {
    if (isA()) return ifA(std::get<A>(_held));
    if (isB()) return ifB(std::get<B>(_held));
    return ifC(std::get<C>(_held));
  }

  template <class IfA, class IfB, class IfC>
  void voidFold(IfA&& ifA, IfB&& ifB, IfC&& ifC) const {
    // The wrappers discard results, so the three functions may answer unrelated types.
    fold([&](const A& a) { ifA(a); }, [&](const B& b) { ifB(b); }, [&](const C& c) { ifC(c); });
  }

  friend bool operator==(const OneOf& a, const OneOf& b) { return sameValue(a._held, b._held); }

  std::uint32_t hashCode() const {
    constexpr std::uint32_t seed = 6749;
    std::uint32_t hash = seed;
    for (const std::uint32_t slot : {slotHash<A>(), slotHash<B>(), slotHash<C>()}) {
      hash = (hash ^ slot) * hashMultiplier;
    }
    // An empty slot hashes to 0, just like a held value whose own hash is 0; mixing in the case
    // keeps such an `A` and `B` apart.
    return hash ^ static_cast<std::uint32_t>(which());
  }

 private:
  template <class T>
  Option<T> as() const {
    const T* value = std::get_if<T>(&_held);
    return value ? Option<T>(*value) : Option<T>();
  }

  template <class T>
  std::uint32_t slotHash() const {
    return as<T>().map(brisk::hashCode<T>).getOrElse(0);
  }

  std::variant<A, B, C> _held;
};

}  // namespace brisk
