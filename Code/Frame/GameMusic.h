#pragma once

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {

struct DataFromGameData;

/// Keeps the in-game music going while the state is `Playing`, and the menu music otherwise, until `tracker` ends.
void playGameMusic(const IRxVal<ICommonGameState>& state, const DataFromGameData& dfg, const ITracker& tracker);

}  // namespace brisk
