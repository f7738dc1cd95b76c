#pragma once

#include "Code/Economy/CommonGameMode.h"

namespace brisk::runner {

/// The difficulties, within 0 to 1, of the rules that may spawn now.
struct DifficultyWindow {
  /// It rises with the level in a level, and with the distance in an endless run.
  static DifficultyWindow of(CommonGameMode mode, int level, float traveled);

  bool contains(float difficulty) const { return min <= difficulty && difficulty <= max; }

  float min = 0;
  float max = 0;
};

}  // namespace brisk::runner
