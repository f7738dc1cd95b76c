#pragma once

#include <memory>

#include "Code/Lib/Vornet/Tween.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector2.h"

/// How the common value types are blended, never clamped, and subtracted.
namespace brisk::TweenOps {

Tween<float>::Ops float_();
Tween<Vector2>::Ops vector2();
Tween<Vector3>::Ops vector3();
Tween<Quaternion>::Ops quaternion();
Tween<Color>::Ops color();
/// Halves go to the even neighbour.
Tween<int>::Ops intRounded();
Tween<int>::Ops intFloored();
Tween<int>::Ops intCeiled();

/// The arithmetic that makes any other type fit for tweening.
template <class A>
class Numeric {
 public:
  virtual ~Numeric() = default;
  virtual A add(A a1, A a2) const = 0;
  virtual A subtract(A a1, A a2) const = 0;
  virtual A multiply(A a1, float y) const = 0;
};

template <class A>
typename Tween<A>::Ops fromNumeric(const std::shared_ptr<const Numeric<A>>& n) {
  return {[n](A start, A end, float y) { return n->add(start, n->multiply(n->subtract(end, start), y)); },
          [n](A a1, A a2) { return n->subtract(a1, a2); }};
}

template <class A>
Tween<A> tween(typename Tween<A>::Ops ops, A start, A end, bool isRelative, Ease ease, float duration) {
  return {start, end, isRelative, std::move(ease), std::move(ops), duration};
}

}  // namespace brisk::TweenOps
