/*
 * Draws a bar as capsules laid over one another, for the outline, the empty part and the filled
 * part, with ticks on top. Each capsule is put together from pieces of one disc, which is made and
 * added to the shared atlas on first use and then serves all bars.
 */
#include "Engine/Render/Sprites/WorldBar.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Atlas.h"

namespace brisk {
namespace {

/// As shares of the bar's height.
constexpr float outlineShare = 0.2f;
constexpr float tickShare = 0.12f;

constexpr int discRadius = 12;
// Leaves half the field's range free on each side of the disc, enough for the level to fall to 0.
constexpr int discSide = 2 * discRadius + DrawList::fieldRange;

/// A disc as a distance field. Its middle column, stretched, gives a capsule that is smooth at any size.
const TextureRegion& disc() {
  static const TextureRegion region = [] {
    Bitmap field{discSide, discSide};
    for (int y = 0; y < discSide; ++y) {
      for (int x = 0; x < discSide; ++x) {
        Vector2 fromCentre =
            Vector2(static_cast<float>(x), static_cast<float>(y)) - Vector2::one() * (discSide - 1) / 2;
        // 0.5 on the circle itself, 1 from half a range inside it and 0 from half a range outside.
        float level = math::clamp01(0.5f + (discRadius - fromCentre.magnitude()) / DrawList::fieldRange);
        field.pixels.insert(field.pixels.end(), 4, static_cast<std::uint8_t>(math::roundToInt(level * 255)));
      }
    }
    return Atlas::shared().add(field);
  }();
  return region;
}

void addCapsule(DrawList& list, const Rect& rect, Color color) {
  float radius = std::min(rect.width, rect.height) / 2;
  // Also ends here for an empty bar, whose filled part has no width.
  if (!(radius > 0)) return;
  // Grows the quads by the disc's free margin, so that the circle and not the bitmap's border
  // meets the rectangle. In a rectangle narrower than it is high, the ends become half ellipses of
  // the full height.
  Vector2 reach = Vector2(radius, rect.height / 2) * (discSide / 2.f / discRadius);
  float left = rect.xMin() + radius;
  float right = rect.xMax() - radius;
  float bottom = rect.center().y - reach.y;
  float top = rect.center().y + reach.y;
  list.addFieldRect({left - reach.x, bottom}, {left, top}, disc().part({0, 0}, {0.5f, 1}), color, 0.5f);
  list.addFieldRect({left, bottom}, {right, top}, disc().part({0.5f, 0}, {0.5f, 1}), color, 0.5f);
  list.addFieldRect({right, bottom}, {right + reach.x, top}, disc().part({0.5f, 0}, {1, 1}), color, 0.5f);
}

}  // namespace

void WorldBar::drawFlat(DrawList& list, float /*pixelsPerUnit*/) {
  Color fade = Color::white().withAlpha(shownColor().a);
  // The inset comes from the height on both axes, so the outline is equally thick all round: a bar
  // of 1 by 0.2 loses 0.04 on each side and leaves 0.92 by 0.12.
  Rect inner = Rect::fromCenter({0, 0}, _size - Vector2::one() * (2 * outlineShare * _size.y));
  Rect filled{inner.x, inner.y, inner.width * math::clamp01(_fillAmount), inner.height};
  addCapsule(list, localBounds(), _outlineColor * fade);
  addCapsule(list, inner, _emptyColor * fade);
  addCapsule(list, filled, shownColor());

  Vector2 halfTick{tickShare * _size.y / 2, inner.height / 2};
  float segmentWidth = inner.width / _segmentCount;
  // Segments must be wider than two ticks. At 1 by 0.2 that is 0.048, so 19 segments get ticks and
  // 20 get none. This also keeps a huge count from making a long loop.
  bool ticksWouldMerge = !(segmentWidth > 4 * halfTick.x && halfTick.x > 0);
  if (ticksWouldMerge) return;
  // No tick falls on the right end: a count of 3 gives two ticks, and so does 2.5.
  for (int tick = 1; static_cast<float>(tick) < _segmentCount; ++tick) {
    Vector2 centre{inner.x + segmentWidth * static_cast<float>(tick), 0};
    list.addRect(centre - halfTick, centre + halfTick, {}, _outlineColor * fade);
  }
}

REGISTER_KIND(Component, WorldBar);

}  // namespace brisk
