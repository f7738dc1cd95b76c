#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

/// A point or a box in fractions of the parent's rectangle. Content writes a name such as `TopLeft` or `BottomEdge`,
/// a point `[x, y]`, or a box `[minX, minY, maxX, maxY]`.
struct UiAnchor {
  Vector2 min{0.5f, 0.5f};
  Vector2 max{0.5f, 0.5f};

  static constexpr UiAnchor fill() { return {{0, 0}, {1, 1}}; }
  static constexpr UiAnchor at(Vector2 point) { return {point, point}; }
  Vector2 middle() const { return (min + max) / 2; }

  void loadShorthand(const ContentValue& content);
  AUTHORED_FIELDS(min, max);
};

}  // namespace brisk
