#pragma once

namespace brisk {
class Playtest;
}

namespace brisk::runner {

enum class Controls { Swipe, Keys };

/// Steers around what hurts and through what pays, until the state is no longer `Playing`.
void drive(Playtest& game, Controls controls);

}  // namespace brisk::runner
