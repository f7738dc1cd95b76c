/*
 * Combines the game state and the time of the last move into one reactive flag.
 */
#include "Code/TopDown/MoveHint.h"

#include "Code/Lib/Reactive/RxVal.h"

namespace brisk::topdown {

IRxVal<bool> isMoveHintShown(const IRxVal<ICommonGameState>& state, int level, const IRxVal<float>& lastMove) {
  if (level > 0) return RxVal::a(false);
  // The time is captured at the call, so this must be called before the run's first move.
  const IRxVal<bool> hasNotMoved = lastMove.map([before = lastMove.value()](float time) { return time == before; });
  return state.flatMap([hasNotMoved](const ICommonGameState& now) {
    return now.is<ICommonGameState::Playing>() ? hasNotMoved : RxVal::a(false);
  });
}

}  // namespace brisk::topdown
