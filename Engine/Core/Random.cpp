#include "Engine/Core/Random.h"

namespace brisk {

float RandomGenerator::value() {
  constexpr float largest24Bits = 16'777'215;
  return static_cast<float>(nextBits() >> 8) / largest24Bits;
}

int RandomGenerator::range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  const auto steps = static_cast<int64_t>(nextBits() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - steps : min + steps);
}

float RandomGenerator::range(float min, float max) {
  // Rounding could otherwise overshoot an end by one unit in the last place.
  return math::clamp(math::lerpUnclamped(min, max, value()), std::fmin(min, max), std::fmax(min, max));
}

// Shapes are drawn by rejection, because sine and cosine differ between maths libraries.
// The elements of a braced list are evaluated in order.

Vector2 RandomGenerator::insideUnitCircle() {
  while (true) {
    const Vector2 point{range(-1.f, 1.f), range(-1.f, 1.f)};
    if (point.sqrMagnitude() <= 1) return point;
  }
}

Vector3 RandomGenerator::insideUnitSphere() {
  while (true) {
    const Vector3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
    if (point.sqrMagnitude() <= 1) return point;
  }
}

Vector3 RandomGenerator::onUnitSphere() {
  while (true) {
    const Vector3 direction = insideUnitSphere().normalized();
    if (direction != Vector3::zero()) return direction;
  }
}

Quaternion RandomGenerator::rotation() {
  const Vector3 forward = onUnitSphere();
  return Quaternion::lookRotation(forward, onUnitSphere());
}

RandomGenerator& Random::generator() {
  static RandomGenerator shared;
  return shared;
}

}  // namespace brisk
