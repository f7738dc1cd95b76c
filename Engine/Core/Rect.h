#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk {

/// An axis-aligned rectangle; (x, y) is its bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
  static constexpr Rect fromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }
  static constexpr Rect fromCenter(Vector2 center, Vector2 size) { return {center - size / 2, size}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return position(); }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 center() const { return position() + size() / 2; }
  /// (0, 0) is the bottom left corner and (1, 1) the top right one.
  constexpr Vector2 pointAt(Vector2 fraction) const { return position() + scale(size(), fraction); }

  /// The left and bottom edges are inside, the other two are not.
  constexpr bool contains(Vector2 point) const {
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
  }
  /// Rectangles that only touch do not overlap.
  constexpr bool overlaps(const Rect& other) const {
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }
  /// Has no area when the two do not overlap.
  constexpr Rect intersection(const Rect& other) const {
    const Vector2 corner = componentMax(min(), other.min());
    return fromMinMax(corner, componentMax(corner, componentMin(max(), other.max())));
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace brisk
