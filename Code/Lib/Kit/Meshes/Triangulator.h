#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Vector2.h"

/// Ear clipping for simple polygons.
namespace brisk::Triangulator {

/// Three indices into `points` for each triangle. An outline that crosses itself gives the triangles found until then.
std::vector<int> triangulate(std::span<const Vector2> points);

/// Positive for a counter-clockwise outline.
float area(std::span<const Vector2> points);

/// Whether the corner at the places `u`, `v`, `w` of the `remaining` outline is an ear.
bool snip(std::span<const Vector2> points, std::size_t u, std::size_t v, std::size_t w, std::span<const int> remaining);

/// For a counter-clockwise triangle; its edges count as inside.
bool insideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point);

}  // namespace brisk::Triangulator
