/*
 * On each update, one of two tracks is asked to play or go on, picked by the state at that moment,
 * so a paused run gets the menu music.
 */
#include "Code/Frame/GameMusic.h"

#include "Code/Frame/DataFromGameData.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"

namespace brisk {

void playGameMusic(const IRxVal<ICommonGameState>& state, const DataFromGameData& dfg, const ITracker& tracker) {
  ASync::instance().onUpdate().subscribe(tracker, [state, menu = dfg.menuMusic, inGame = dfg.inGameMusic] {
    (state.value().is<ICommonGameState::Playing>() ? inGame : menu)->playOrUpdate(None);
  });
}

}  // namespace brisk
