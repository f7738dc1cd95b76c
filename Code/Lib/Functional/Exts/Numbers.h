#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Vector2.h"

namespace brisk::Exts {

using math::clamp;

/// Carries `value` from the range `from1`..`to1` onto `from2`..`to2`. A source range of no width gives `to2`.
float remap(float value, float from1, float to1, float from2, float to2, bool clamp = true);
Vector2 remap(float value, float from1, float to1, Vector2 from2, Vector2 to2, bool clamp = true);

/// Rounds down to a step that grows with the number, to make a price look chosen: 37 gives 35, and 4321 gives 4300.
/// Saturates, and NaN gives 0.
int roundDigits(float number);

}  // namespace brisk::Exts
