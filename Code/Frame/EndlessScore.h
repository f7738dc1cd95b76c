#pragma once

#include "Code/Frame/ICommonGameState.h"
#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {

/// The score of an endless run, which is also its pay.
inline float endlessScoreFor(float traveled) { return traveled * 0.5F; }

/// The score in whole points while an endless run is being played.
IRxVal<Option<int>> endlessScoreRx(const IRxVal<ICommonGameState>& stateRx, const IRxVal<float>& traveledRx);

}  // namespace brisk
