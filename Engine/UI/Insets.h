#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Rect.h"

namespace brisk {

/// A distance inward from each edge. Content writes one number, `[sides, topAndBottom]` or `{top: 8, left: 4}`.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  Vector2 total() const { return {left + right, bottom + top}; }
  Rect inside(const Rect& outer) const { return {outer.min() + Vector2(left, bottom), outer.size() - total()}; }

  void loadShorthand(const ContentValue& content);
  AUTHORED_FIELDS(left, bottom, right, top);
};

}  // namespace brisk
