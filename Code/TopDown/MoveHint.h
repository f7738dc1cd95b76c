#pragma once

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk::topdown {

/// Whether the joystick hint is shown: while the first level is played, until the player first moves in this
/// run. `lastMove` is the time of the latest move, as the mode keeps it; any change of it counts as a move.
IRxVal<bool> isMoveHintShown(const IRxVal<ICommonGameState>& state, int level, const IRxVal<float>& lastMove);

}  // namespace brisk::topdown
