/*
 * Paints the particle pictures by formula: `coverage` gives the alpha at a point, `brightness` the
 * shading, and `paint` runs both over the pixels. `regionOf` remembers the atlas region of each
 * look, so a look is painted once.
 */
#include "Engine/Render/Effects/ParticleLook.h"

#include <cmath>
#include <map>

#include "Engine/Render/Sprites/Atlas.h"

namespace brisk {
namespace {

constexpr int side = 96;

/// 1 well inside `edge`, 0 from it outward.
float within(float edge, float softness, float distance) {
  return math::smoothStep(0, 1, (edge - distance) / softness);
}

/// `point` runs from -1 to 1 on both axes.
float coverage(ParticleLook look, Vector2 point) {
  const float radius = point.magnitude();
  const Vector2 folded{std::abs(point.x), std::abs(point.y)};
  switch (look) {
    case ParticleLook::Dot:
      return within(1, 0.8f, radius);
    case ParticleLook::Puff:
      return within(1, 0.12f, radius);
    case ParticleLook::Square:
      // Measuring from an inner square of half-side 0.6 rounds the corners. Alpha reaches 0 at 0.4
      // from it, which is the picture's edge.
      return within(0.4f, 0.16f, componentMax(folded - Vector2{0.6f, 0.6f}, Vector2{}).magnitude());
    case ParticleLook::Star:
      // Along the axes the points would run on to 1.1 squared, or 1.21, so the second factor ends
      // them at radius 1. The last term is a faint glow.
      return std::fmax(within(1.1f, 0.22f, std::sqrt(folded.x) + std::sqrt(folded.y)) * within(1, 0.1f, radius),
                       within(0.75f, 0.75f, radius) * 0.6f);
    case ParticleLook::Ring:
      // Full only from radius 0.92 to 0.94.
      return within(1, 0.06f, radius) * (1 - within(0.92f, 0.25f, radius));
  }
  return 0;
}

float brightness(ParticleLook look, Vector2 point) {
  if (look != ParticleLook::Puff) return 1;
  return math::lerp(0.78f, 1, within(1.35f, 0.9f, (point - Vector2{-0.25f, 0.35f}).magnitude()));
}

Bitmap paint(ParticleLook look) {
  const auto toByte = [](float value) { return static_cast<std::uint8_t>(math::roundToInt(value * 255)); };
  const auto centreOf = [](int pixel) { return (static_cast<float>(pixel) + 0.5f) * 2 / side - 1; };
  Bitmap picture{side, side, {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vector2 point{centreOf(x), centreOf(y)};
      const float alpha = coverage(look, point);
      // The colour is stored already multiplied by alpha: a brightness of 0.78 at full alpha
      // becomes 199.
      picture.pixels.insert(picture.pixels.end(), 3, toByte(alpha * brightness(look, point)));
      picture.pixels.push_back(toByte(alpha));
    }
  }
  return picture;
}

}  // namespace

TextureRegion regionOf(ParticleLook look) {
  static std::map<ParticleLook, TextureRegion> painted;
  const auto [entry, isNew] = painted.try_emplace(look);
  if (isNew) entry->second = Atlas::shared().add(paint(look));
  return entry->second;
}

}  // namespace brisk
