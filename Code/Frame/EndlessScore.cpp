/*
 * Combines state and distance into an optional score: 25 units travelled give 12.5, floored to 12,
 * while a paused or lost run, or one in another mode, gives none.
 */
#include "Code/Frame/EndlessScore.h"

#include "Code/Lib/Reactive/Zip.h"
#include "Engine/Core/Math.h"

namespace brisk {

IRxVal<Option<int>> endlessScoreRx(const IRxVal<ICommonGameState>& stateRx, const IRxVal<float>& traveledRx) {
  return zip(stateRx, traveledRx, [](const ICommonGameState& state, float traveled) {
    const bool counts = state.is<ICommonGameState::Playing>() && state.runMode() == CommonGameMode::Endless;
    return Some::opt(counts, math::floorToInt(endlessScoreFor(traveled)));
  });
}

}  // namespace brisk
