/*
 * Passes these operations on to their `Vector3` versions, so the rules are kept in one place.
 */
#include "Engine/Core/Vector2.h"

#include "Engine/Core/Vector3.h"

namespace brisk {

Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return moveTowards(Vector3(current), Vector3(target), maxDistance).xy();
}

Vector2 clampMagnitude(Vector2 vector, float maxLength) { return clampMagnitude(Vector3(vector), maxLength).xy(); }

float angle(Vector2 from, Vector2 to) { return angle(Vector3(from), Vector3(to)); }

// `angle` has no direction; `cross` supplies it, being 1 from (1, 0) to (0, 1).
float signedAngle(Vector2 from, Vector2 to) { return angle(from, to) * math::sign(cross(from, to)); }

}  // namespace brisk
