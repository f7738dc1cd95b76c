#pragma once

#include "Code/Tank/Blocks/BlockField.h"

namespace brisk::tank {

/// Analytics reports these names.
enum class BossType { Simple, Dropper, Tetris };

/// A boss is a script that arranges ordinary blocks.
class Boss {
 public:
  struct Arena {
    /// Hit points worth a random number of seconds of the tank's fire.
    float rollNumber(float fromSeconds, float toSeconds) const;

    RunContext& run;
    BlockField& blocks;
    /// The damage estimate, which goes on changing during the fight.
    const float& dpsNow;
    float blockNumberMulti;
  };

  virtual ~Boss() = default;
  virtual bool isBeaten() const = 0;
  /// Comes in every frame and every state, so it goes by the run's clock.
  virtual void update() = 0;
};

}  // namespace brisk::tank
