#pragma once

namespace brisk {
class Playtest;
}

namespace brisk::topdown {

/// A beginner never dodges, and is slow to notice that the shots end in a wall.
enum class Skill { Beginner, Practised };

/// Fights and walks to the gates by joystick, until the state is no longer `Playing`.
void playRooms(Playtest& game, Skill skill = Skill::Practised);

/// Waits for the reels of the upgrade window, and takes the best of the three; a beginner takes the first.
void chooseUpgrade(Playtest& game, Skill skill = Skill::Practised);

/// From `Playing` until the hero has won or fallen.
void playRun(Playtest& game, Skill skill);

}  // namespace brisk::topdown
