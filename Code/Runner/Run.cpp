/*
 * Tells from the game state and the developer console whether the run is live, and in which mode.
 */
#include "Code/Runner/Run.h"

#include "Code/Lib/DevConsole/DevConsole.h"

namespace brisk::runner {

Option<CommonGameMode> Run::playingMode() const {
  return state.value().as<ICommonGameState::Playing>().map(&ICommonGameState::Playing::mode);
}

bool Run::isUnderWay() const { return playingMode() && !DevConsole::isInstanceOpened(); }

}  // namespace brisk::runner
