/*
 * Pairs a blend with a subtraction for each common value type.
 */
#include "Code/Lib/Vornet/TweenOps.h"

namespace brisk::TweenOps {
namespace {

template <class A>
A difference(A a1, A a2) {
  return a1 - a2;
}

// Fits types whose components blend independently and that have a minus operator.
template <class A>
typename Tween<A>::Ops perComponent() {
  return {lerpPerComponent<A>, difference<A>};
}

// The rounding is a template argument, so the lambda captures nothing. From 0 to 5 at 0.5 the
// blend is 2.5, which gives 2 rounded, 2 floored and 3 ceiled.
template <int (*toWhole)(double)>
Tween<int>::Ops wholeNumbers() {
  return {[](int start, int end, float y) {
            return toWhole(math::lerpUnclamped(static_cast<float>(start), static_cast<float>(end), y));
          },
          difference<int>};
}

}  // namespace

Tween<float>::Ops float_() { return perComponent<float>(); }
Tween<Vector2>::Ops vector2() { return perComponent<Vector2>(); }
Tween<Vector3>::Ops vector3() { return perComponent<Vector3>(); }
Tween<Color>::Ops color() { return perComponent<Color>(); }
Tween<int>::Ops intRounded() { return wholeNumbers<math::roundToInt>(); }
Tween<int>::Ops intFloored() { return wholeNumbers<math::floorToInt>(); }
Tween<int>::Ops intCeiled() { return wholeNumbers<math::ceilToInt>(); }

Tween<Quaternion>::Ops quaternion() {
  return {nlerpUnclamped, [](Quaternion a1, Quaternion a2) { return a1 * a2.inverse(); }};
}

}  // namespace brisk::TweenOps
