#pragma once

#include "Code/Lib/Reactive/RxRef.h"

namespace brisk::tank {

struct RunContext;

/// The tank's own hearts and those that it picked up, less the ones lost.
class Hearts {
 public:
  /// The run must have its tank by now.
  explicit Hearts(const RunContext& run);

  const IRxVal<int>& maxHealth() const { return _maxHealth; }
  const IRxVal<int>& healthNow() const { return _healthNow; }

  void addOne() const { _extraHealth.set(_extraHealth.value() + 1); }
  void loseOne() const { _healthLost.set(_healthLost.value() + 1); }
  void refill() const { _healthLost.set(0); }

 private:
  RxRef<int> _extraHealth{0};
  RxRef<int> _healthLost{0};
  IRxVal<int> _maxHealth;
  IRxVal<int> _healthNow;
};

}  // namespace brisk::tank
