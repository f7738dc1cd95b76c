#pragma once

#include <limits>

namespace brisk {
class Playtest;
}  // namespace brisk

namespace brisk::tank {

/// From the menu, past the wheel.
void startLevel(Playtest& game, const char* button = "Start");

/// Steers by the keys toward weak blocks and good gates, for `frames` or until the state is no longer `Playing`.
void drive(Playtest& game, int frames = std::numeric_limits<int>::max());

}  // namespace brisk::tank
