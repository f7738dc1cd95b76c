/*
 * Builds solids from an outline in x and y, the box and the wedge among them, and a flat plane.
 * `extrusion` puts the outline in order, gives each corner its points on a rim, repeats that rim
 * as rings from back to front for the walls and rounded edges, and closes both ends with flat
 * caps. The caps span the shrunk outline, where the rounding ends.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "Engine/Render/Models/Corner.h"
#include "Engine/Render/Models/Primitives.h"

// A rounded extrusion is the outline shrunk by the radius, with a ball of that radius rolled over it.

namespace brisk::primitives {
namespace {

/// A place on the way around the outline.
struct RimPoint {
  /// The corner of the shrunk outline that it belongs to.
  Vector2 core;
  /// From `core` to the outline, per unit of radius.
  Vector2 reach;
  Vector2 normal;
};

std::vector<Vector2> counterClockwise(std::span<const Vector2> outline) {
  std::vector<Vector2> points(outline.begin(), outline.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  // Twice the signed area, which is negative for a clockwise outline.
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) area += turnBetween(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::reverse(points.begin(), points.end());
  return points;
}

void addCorner(std::vector<RimPoint>& rim, const Corner& corner, Vector2 core, Rounding rounding) {
  if (corner.isGentle()) {
    // One point with the mean normal lets light run smoothly over the corner.
    rim.push_back({core, corner.mitre(), corner.normalAt(0.5f)});
  } else if (corner.angle() < 0 || rounding.radius == 0) {
    // Two points at the same place, each with one edge's normal, make a crease.
    rim.push_back({core, corner.mitre(), corner.normalAt(0)});
    rim.push_back({core, corner.mitre(), corner.normalAt(1)});
  } else {
    for (const Vector2 normal : corner.fan(rounding.steps)) rim.push_back({core, normal, normal});
  }
}

// Needs a counter-clockwise triangle; points on its border count as inside.
bool encloses(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
  return turnBetween(b - a, point - a) >= 0 && turnBetween(c - b, point - b) >= 0 && turnBetween(a - c, point - c) >= 0;
}

/// Triangles over a counter-clockwise outline, found by cutting off one free corner after another.
std::vector<std::array<std::size_t, 3>> fill(const std::vector<Vector2>& outline) {
  std::vector<std::size_t> open(outline.size());
  std::iota(open.begin(), open.end(), 0);
  std::vector<std::array<std::size_t, 3>> triangles;
  // Each cut starts the search again at the first corner, as it can free corners that were
  // blocked. It ends with two corners left, or when no corner can be cut; a convex outline of 5
  // points gives 3 triangles.
  for (std::size_t tip = 0; open.size() >= 3 && tip < open.size();) {
    const std::size_t a = open[(tip + open.size() - 1) % open.size()];
    const std::size_t b = open[tip];
    const std::size_t c = open[(tip + 1) % open.size()];
    const auto isInTheWay = [&](std::size_t other) {
      return other != a && other != b && other != c && encloses(outline[a], outline[b], outline[c], outline[other]);
    };
    if (turnBetween(outline[b] - outline[a], outline[c] - outline[b]) < 0 ||
        std::any_of(open.begin(), open.end(), isInTheWay)) {
      ++tip;
      continue;
    }
    triangles.push_back({a, b, c});
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(tip));
    tip = 0;
  }
  return triangles;
}

void addWalls(Surface& surface, const std::vector<RimPoint>& rim, float depth, Rounding rounding) {
  // Without a radius there is one ring on each side.
  const int steps = rounding.radius > 0 ? rounding.steps : 0;
  for (const float side : {-1.0f, 1.0f}) {
    for (int step = 0; step <= steps; ++step) {
      // Counts down on the back and up on the front, so that the rings follow each other from one
      // cap to the other.
      const int stepsFromWall = side < 0 ? steps - step : step;
      const Vector2 tilt =
          onCircle(quarterTurn * static_cast<float>(stepsFromWall) / static_cast<float>(rounding.steps));
      // With depth 2, radius 0.5 and 2 steps, the front rings lie at z 0.5, 0.85 and 1, while they
      // draw in from the outline to the core.
      const float z = side * (depth / 2 - rounding.radius * (1 - tilt.y));
      for (const RimPoint& point : rim) {
        surface.points.push_back({Vector3(point.core + point.reach * rounding.radius * tilt.x, z),
                                  Vector3(point.normal * tilt.x, side * tilt.y)});
      }
    }
  }
  surface.joinRings(rim.size());
}

Rounding fittedTo(Rounding rounding, Vector3 size) {
  rounding.radius = std::min({rounding.radius, size.x / 2, size.y / 2, size.z / 2});
  return rounding;
}

}  // namespace

Surface extrusion(std::span<const Vector2> outline, float depth, Rounding rounding) {
  const std::vector<Vector2> points = counterClockwise(outline);
  Surface surface;
  if (points.size() < 3) return surface;
  // More would push the back's rings past the front's.
  rounding.radius = std::min(rounding.radius, depth / 2);

  std::vector<Vector2> cores;
  std::vector<RimPoint> rim;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Corner corner(points[(i + points.size() - 1) % points.size()], points[i], points[(i + 1) % points.size()]);
    cores.push_back(points[i] - corner.mitre() * rounding.radius);
    addCorner(rim, corner, cores.back(), rounding);
  }
  addWalls(surface, rim, depth, rounding);

  // Found on the full outline and used for the cores, which have the same order and count.
  const auto triangles = fill(points);
  for (const float side : {-1.0f, 1.0f}) {
    const std::size_t first = surface.points.size();
    for (const Vector2 core : cores) surface.points.push_back({Vector3(core, side * depth / 2), {0, 0, side}});
    for (const auto& [a, b, c] : triangles) surface.addTriangle(first + a, first + b, first + c);
  }
  return surface;
}

Surface plane(Vector3 size) {
  Surface surface;
  for (const float x : {-size.x / 2, size.x / 2}) {
    for (const float z : {-size.z / 2, size.z / 2}) surface.points.push_back({{x, 0, z}, Vector3::up()});
  }
  surface.addTriangle(0, 1, 2);
  surface.addTriangle(1, 2, 3);
  return surface;
}

Surface box(Vector3 size, Rounding rounding) {
  const Vector3 half = size / 2.0f;
  const std::array<Vector2, 4> outline{{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
  return extrusion(outline, size.z, fittedTo(rounding, size));
}

Surface wedge(Vector3 size, Rounding rounding) {
  const Vector3 half = size / 2.0f;
  const std::array<Vector2, 3> outline{{{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}};
  // Holds the radius to a quarter of the smallest side: a right triangle with legs of 1 only has
  // room for a circle of radius 0.29.
  Surface surface = extrusion(outline, size.x, fittedTo(rounding, size / 2.0f));
  // The outline was drawn with z as its x, so a turn about y puts width and depth in their places.
  surface.transform(Matrix4::trs({}, Quaternion::euler(0, -90, 0), Vector3::one()));
  return surface;
}

}  // namespace brisk::primitives
