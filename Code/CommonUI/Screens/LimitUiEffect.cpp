/*
 * Switches a level-bound effect when applied, then waits for the first press to turn its second
 * toggle off.
 */
#include "Code/CommonUI/Screens/LimitUiEffect.h"

#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Core/Input.h"

namespace brisk {

void LimitUiEffect::apply(int level, const ITracker& tracker) {
  const bool isInRange = _minLevel <= level && level <= _maxLevel;
  _whileInRange.SetInstant(isInRange);
  if (!isInRange) return;

  _trueUntilTouchesScreen.SetInstant(true);
  // The press is polled on each update, and the subscription below ends with the first one.
  const auto presses = ASync::instance().onUpdate().filter([] { return Input::primary().pressed; });
  presses.subscribeForOneEvent(tracker, [this] { _trueUntilTouchesScreen.SetInstant(false); });
}

}  // namespace brisk
