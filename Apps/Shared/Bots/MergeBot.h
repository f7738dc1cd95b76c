#pragma once

#include "Code/Merge/MergeGameInit.h"

namespace brisk {
class Playtest;
}  // namespace brisk

namespace brisk::merge {

const MergeGameData::Init& liveLevel();

/// Where a finger finds a cell of the player's grid.
Vector2 screenPositionOf(Cell cell);

/// One step of getting ready for a battle; false when none is left.
bool makeMove(Playtest& game);

/// Spends the coins, merges every pair, sends the melee units to the front and fights. It watches no ad and spends no
/// gem, so it gets as far as the most frugal player.
void playOneRound(Playtest& game);

}  // namespace brisk::merge
