#pragma once

namespace brisk {
class Playtest;
}

namespace brisk::topdown {

/// Fights and walks to the gates by joystick, until the state is no longer `Playing`.
void playRooms(Playtest& game);

/// Waits for the reels of the upgrade window, and takes the best of the three.
void chooseUpgrade(Playtest& game);

}  // namespace brisk::topdown
