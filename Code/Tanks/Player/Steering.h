#pragma once

#include "Code/Lib/Reactive/RxRef.h"

namespace brisk::tank {

struct RunContext;

/// Turns the finger and the keys into the tank's place across the road.
class Steering {
 public:
  explicit Steering(RunContext& run) : _run(run) {}

  void update();
  const IRxRef<float>& lastTimeScreenWasTouchedRx() const { return _lastTimeScreenWasTouchedRx; }

 private:
  void swipe(float fingerX);
  void follow(float fingerX) const;
  float stride() const;

  RunContext& _run;
  RxRef<float> _lastTimeScreenWasTouchedRx{0};
  /// Trails the finger, so that a swipe eases out.
  Option<float> _maybeHorizontalTouch;
};

}  // namespace brisk::tank
