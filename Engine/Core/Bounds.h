/*
 * Keeps a box as its centre and full size and derives the corners whenever they are needed.
 * Growing a box goes to its corners and back.
 */
#pragma once

#include "Engine/Core/Vector3.h"

namespace brisk {

/// An axis-aligned box; its faces count as inside.
struct Bounds {
  Vector3 center;
  Vector3 size;

  static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

  constexpr Vector3 extents() const { return size / 2; }
  constexpr Vector3 min() const { return center - extents(); }
  constexpr Vector3 max() const { return center + extents(); }

  constexpr Vector3 closestPoint(Vector3 point) const { return componentMin(componentMax(point, min()), max()); }
  constexpr bool contains(Vector3 point) const { return closestPoint(point) == point; }
  constexpr bool intersects(const Bounds& other) const {
    // Two boxes overlap when one centre lies in a box as large as both together: widths of 2 and 4
    // make 6, so on that axis the centres may be up to 3 apart, where the faces just touch.
    return Bounds{center, size + other.size}.contains(other.center);
  }

  constexpr void encapsulate(Vector3 point) {
    *this = fromMinMax(componentMin(min(), point), componentMax(max(), point));
  }
  constexpr void encapsulate(const Bounds& other) {
    *this = fromMinMax(componentMin(min(), other.min()), componentMax(max(), other.max()));
  }

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace brisk
