#pragma once

#include <span>

#include "Code/Lib/Reactive/RxRef.h"

namespace brisk::topdown {

/// The experience of one run, and the levels gained whose upgrade window has not opened yet.
class Experience {
 public:
  /// Entry i is what it takes to have reached level i + 1. From the 32-bit limit on, all are the same.
  static std::span<const float> xpLevelsTable();
  /// The experience at which `level` begins, and at which it ends.
  static float xpAmountFrom(int level);
  static float xpAmountTo(int level);

  void add(float xp);
  float currentXp() const { return _currentXp.value(); }
  int xpLevel() const;
  /// From 0 to 1 within the present level.
  IRxVal<float> xpLevelProgress() const;

  int xpLevelsLeftToClaim() const { return _xpLevelsLeftToClaim; }
  void claimLevel() { --_xpLevelsLeftToClaim; }

 private:
  RxRef<float> _currentXp{0};
  int _xpLevelsLeftToClaim = 0;
};

}  // namespace brisk::topdown
