/*
 * Sizes a boss's block in seconds of fire and announces it to the field before it spawns.
 */
#include "Code/Tank/Bosses/Boss.h"

#include "Engine/Core/Random.h"

namespace brisk::tank {

float Boss::Arena::rollNumber(float fromSeconds, float toSeconds) const {
  const float number = Random::range(fromSeconds, toSeconds) * dpsNow * blockNumberMulti;
  blocks.expectNumber(number);
  return number;
}

}  // namespace brisk::tank
