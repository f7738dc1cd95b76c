#pragma once

#include <string>
#include <utility>

#include "Code/Lib/Functional/Text.h"
#include "Code/Lib/Vornet/Eases.h"
#include "Engine/Core/Format.h"

namespace brisk {

namespace detail {
/// Warns of a negative duration and answers 0 for it.
float checkedTweenDuration(float duration);
}  // namespace detail

/// start + (end - start) * y, unclamped: the blend of every type whose components blend alike.
template <class A>
A lerpPerComponent(A start, A end, float y) {
  return start + (end - start) * y;
}

/// The value curve of one animation. It knows no target and keeps no time.
template <class A>
class Tween {
 public:
  using Lerp = TweenFunction<A(A start, A end, float y)>;
  using Diff = TweenFunction<A(A a1, A a2)>;

  /// How values of `A` are blended and subtracted; `TweenOps` has them ready-made.
  struct Ops {
    Lerp lerp;
    Diff diff;

    bool operator==(const Ops&) const = default;
    std::uint32_t hashCode() const { return lerp.hashCode() * 31 + diff.hashCode(); }
  };

  /// The values of a relative tween are added to a property, on top of whatever else changes it.
  Tween(A start, A end, bool isRelative, Ease ease, Ops ops, float duration)
      : _start(start),
        _end(end),
        _duration(detail::checkedTweenDuration(duration)),
        _isRelative(isRelative),
        _ease(std::move(ease)),
        _ops(std::move(ops)) {}

  A start() const { return _start; }
  A end() const { return _end; }
  bool isRelative() const { return _isRelative; }
  const Ease& ease() const { return _ease; }
  const Ops& ops() const { return _ops; }
  float duration() const { return _duration; }

  /// The time is not clamped. Without a duration the answer is the end value.
  A evalAt(float time) const { return _duration == 0 ? _end : blend(_ease(time / _duration)); }

  /// The value at `timePassed`; for a relative tween, its change since `previousTimePassed`.
  A eval(float previousTimePassed, float timePassed, bool playingForwards) const {
    if (_duration == 0) {
      if (playingForwards) return _end;
      return _isRelative ? _ops.diff(_start, _end) : _start;
    }
    const A value = evalAt(timePassed);
    return _isRelative ? _ops.diff(value, evalAt(previousTimePassed)) : value;
  }

  std::string toString() const {
    return format("Tween[from {0} to {1} over {2}s]", toText(_start), toText(_end), _duration);
  }

 private:
  /// The blend that nearly every tween uses is computed in place: in a frame of many tweens each call shows.
  A blend(float y) const {
    if constexpr (requires { lerpPerComponent(_start, _end, y); }) {
      if (_ops.lerp.is(&lerpPerComponent<A>)) return lerpPerComponent(_start, _end, y);
    }
    return _ops.lerp(_start, _end, y);
  }

  A _start;
  A _end;
  float _duration;
  bool _isRelative;
  Ease _ease;
  Ops _ops;
};

}  // namespace brisk
