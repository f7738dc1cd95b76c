#pragma once

#include <string>

#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"

namespace brisk {

/// Changes the screens for a range of levels, such as a hint that only beginners see.
class LimitUiEffect {
 public:
  /// `tracker` must end before this effect does.
  void apply(int level, const ITracker& tracker);

 private:
  std::string _devComment;
  /// Counted from 0; both belong to the range.
  int _minLevel = 0;
  int _maxLevel = 0;
  StateToggleBool _whileInRange;
  /// Left alone outside the range.
  StateToggleBool _trueUntilTouchesScreen;
  AUTHORED_FIELDS(_devComment, _minLevel, _maxLevel, _whileInRange, _trueUntilTouchesScreen);
};

}  // namespace brisk
