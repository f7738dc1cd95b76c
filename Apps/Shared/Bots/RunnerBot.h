#pragma once

namespace brisk {
class Playtest;
}

namespace brisk::runner {

enum class Controls { Swipe, Keys };

/// From a freshly loaded scene, past the daily gifts.
void startLevel(Playtest& game);

/// Steers around what hurts and through what pays, until the state is no longer `Playing`.
void drive(Playtest& game, Controls controls);

}  // namespace brisk::runner
