/*
 * Checks a tween's duration: 2 and 0 pass unchanged, -1 and NaN become 0.
 */
#include "Code/Lib/Vornet/Tween.h"

#include "Engine/Core/EngineLog.h"

namespace brisk {

float detail::checkedTweenDuration(float duration) {
  if (duration >= 0) return duration;
  EngineLog::warning("Got tween duration < 0, forcing to 0!");
  return 0;
}

}  // namespace brisk
