#pragma once

#include <span>

#include "Engine/Render/Models/Surface.h"

/// The shapes that models are made of. Those with a `size` fill a box of that size around the origin.
namespace brisk::primitives {

struct Rounding {
  /// Of edges and corners; 0 leaves them sharp.
  float radius = 0;
  /// Facets in a quarter turn of a rounded edge.
  int steps = 2;
  /// Facets around the axis of a round shape.
  int sides = 16;
};

/// Level, without thickness, and seen only from above.
Surface plane(Vector3 size);
Surface box(Vector3 size, Rounding rounding);
/// A ramp that rises toward +z.
Surface wedge(Vector3 size, Rounding rounding);
/// A simple polygon in x and y, given in either direction, `depth` thick along z.
Surface extrusion(std::span<const Vector2> outline, float depth, Rounding rounding);

Surface sphere(Vector3 size, Rounding rounding);
Surface cylinder(Vector3 size, Rounding rounding);
Surface cone(Vector3 size, Rounding rounding);
Surface capsule(Vector3 size, Rounding rounding);
/// Lies flat; its tube is `size.y` thick.
Surface torus(Vector3 size, Rounding rounding);
/// A profile of (radius, height) points from the bottom up, turned around the y axis and closed at both ends.
Surface lathe(std::span<const Vector2> profile, Rounding rounding);

}  // namespace brisk::primitives
