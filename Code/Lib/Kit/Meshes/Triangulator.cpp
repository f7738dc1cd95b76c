/*
 * Cuts a polygon into triangles by clipping one ear after another. `triangulate` walks around the
 * outline that is left, asks `snip` about each corner, and removes the tip of each ear it finds.
 */
#include "Code/Lib/Kit/Meshes/Triangulator.h"

#include <algorithm>
#include <numeric>

namespace brisk::Triangulator {
namespace {

// Twice the signed area of the triangle that the two vectors span, positive when `to` lies
// counter-clockwise of `from`.
float turn(Vector2 from, Vector2 to) { return from.x * to.y - from.y * to.x; }

}  // namespace

std::vector<int> triangulate(std::span<const Vector2> points) {
  std::vector<int> remaining(points.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  // The ear test needs a counter-clockwise outline. Only the order of the indices changes, so
  // results still refer to `points` as given.
  if (area(points) <= 0) std::reverse(remaining.begin(), remaining.end());

  const auto wrapped = [&remaining](std::size_t place) { return place < remaining.size() ? place : 0; };
  std::vector<int> triangles;
  // Two tries for each corner left, renewed after every ear, so an outline without a further ear
  // ends the loop.
  std::size_t triesLeft = 2 * remaining.size();
  // This wraps around for no points, but then the loop is not entered.
  std::size_t v = remaining.size() - 1;
  while (remaining.size() > 2) {
    if (triesLeft-- == 0) return triangles;
    const std::size_t u = wrapped(v);
    v = wrapped(u + 1);
    const std::size_t w = wrapped(v + 1);
    if (!snip(points, u, v, w, remaining)) continue;
    triangles.insert(triangles.end(), {remaining[u], remaining[v], remaining[w]});
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(v));
    triesLeft = 2 * remaining.size();
  }
  // Reversing the list also reverses the corners within each triangle, making them clockwise.
  std::reverse(triangles.begin(), triangles.end());
  return triangles;
}

float area(std::span<const Vector2> points) {
  if (points.empty()) return 0;
  float doubled = 0;
  // Starting from the last point closes the outline.
  Vector2 previous = points.back();
  for (const Vector2 point : points) {
    doubled += turn(previous, point);
    previous = point;
  }
  return doubled / 2;
}

bool snip(std::span<const Vector2> points, std::size_t u, std::size_t v, std::size_t w,
          std::span<const int> remaining) {
  const auto at = [&](std::size_t place) { return points[static_cast<std::size_t>(remaining[place])]; };
  // A corner that bends inward or is nearly straight cannot be an ear.
  if (turn(at(v) - at(u), at(w) - at(u)) < math::epsilon) return false;
  for (std::size_t place = 0; place < remaining.size(); ++place) {
    if (place != u && place != v && place != w && insideTriangle(at(u), at(v), at(w), at(place))) return false;
  }
  return true;
}

bool insideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
  return turn(c - b, point - b) >= 0 && turn(a - c, point - c) >= 0 && turn(b - a, point - a) >= 0;
}

}  // namespace brisk::Triangulator
