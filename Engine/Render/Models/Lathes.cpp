/*
 * Builds round shapes by turning a profile about the y axis; its x is the distance from that axis.
 * The sphere, capsule and torus lay their profile out of arcs, while the cylinder and cone go
 * through `lathe`, which closes the ends and rounds the corners. Shapes are turned as circles
 * first and stretched to an oval afterward.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Render/Models/Corner.h"
#include "Engine/Render/Models/Primitives.h"

namespace brisk::primitives {
namespace {

struct ProfilePoint {
  Vector2 position;
  Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

Surface revolve(const Profile& profile, int sides) {
  Surface surface;
  for (const auto& [position, normal] : profile) {
    for (int side = 0; side < sides; ++side) {
      const Vector2 out = onCircle(4 * quarterTurn * static_cast<float>(side) / static_cast<float>(sides));
      surface.points.push_back(
          {{out.x * position.x, position.y, out.y * position.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
    }
  }
  surface.joinRings(sides);
  return surface;
}

/// Angles are in quarter turns, from pointing outward toward pointing up.
void addArc(Profile& profile, Vector2 centre, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const Vector2 normal =
        onCircle(quarterTurn * (from + (to - from) * static_cast<float>(step) / static_cast<float>(steps)));
    profile.push_back({centre + normal * radius, normal});
  }
}

void addCorner(Profile& profile, Vector2 before, Vector2 at, Vector2 after, Rounding rounding) {
  const Corner corner(before, at, after);
  if (corner.isGentle()) {
    profile.push_back({at, corner.normalAt(0.5f)});
    return;
  }
  // A rounding uses up radius * tan(angle / 2) of both edges, and may take half of the shorter
  // one, which leaves the rest to the next corner. At a 90° corner between edges of 0.4 and 1, the
  // radius is at most 0.2.
  const float room = std::min(distance(before, at), distance(at, after)) / 2;
  const float radius = std::min(rounding.radius, room / std::tan(std::abs(corner.angle()) / 2));
  // Negative at an inner corner, which puts the centre of the arc on the outer side.
  const float bulge = std::copysign(radius, corner.angle());
  for (const Vector2 normal : corner.fan(radius > 0 ? rounding.steps : 0)) {
    profile.push_back({at + (normal - corner.mitre()) * bulge, normal});
  }
}

/// Where the profile meets the axis: a flat or gently domed end is shaded smooth, a tip stays pointed.
ProfilePoint pole(Vector2 position, Vector2 edge) {
  // The edge turned a quarter clockwise, so it must follow the profile's direction: away from the
  // axis at the bottom, toward it at the top.
  const Vector2 normal = Vector2(edge.y, -edge.x).normalized();
  return {position, std::abs(normal.x) < 0.4f ? Vector2(0, std::copysign(1.0f, normal.y)) : normal};
}

Surface stretched(Surface surface, Vector3 scale) {
  surface.transform(Matrix4::trs({}, {}, scale));
  return surface;
}

/// Round shapes are built `size.x` across, and made oval here.
Surface withDepthOf(Vector3 size, Surface surface) { return stretched(std::move(surface), {1, 1, size.z / size.x}); }

}  // namespace

Surface lathe(std::span<const Vector2> profile, Rounding rounding) {
  std::vector<Vector2> points(profile.begin(), profile.end());
  // The profile has to run from bottom to top, as its outward side is on the right of the way.
  if (points.front().y > points.back().y) std::reverse(points.begin(), points.end());
  // Closes both ends on the axis; a profile that already starts or stops there gets duplicates,
  // which are taken out below.
  points.insert(points.begin(), Vector2(0, points.front().y));
  points.emplace_back(0, points.back().y);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};

  const std::size_t last = points.size() - 1;
  Profile rounded{pole(points[0], points[1] - points[0])};
  for (std::size_t i = 1; i < last; ++i) addCorner(rounded, points[i - 1], points[i], points[i + 1], rounding);
  rounded.push_back(pole(points[last], points[last] - points[last - 1]));
  return revolve(rounded, rounding.sides);
}

Surface sphere(Vector3 size, Rounding rounding) {
  Profile profile;
  // From pole to pole: 8 sides give 4 steps, and so 5 rings.
  addArc(profile, {0, 0}, 0.5f, -1, 1, (rounding.sides + 1) / 2);
  return stretched(revolve(profile, rounding.sides), size);
}

Surface cylinder(Vector3 size, Rounding rounding) {
  const std::array<Vector2, 2> profile{{{size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}}};
  return withDepthOf(size, lathe(profile, rounding));
}

Surface cone(Vector3 size, Rounding rounding) {
  // The top is a small disc, with at most a quarter of the base's radius.
  const float tip = std::min(rounding.radius, size.x / 8);
  const std::array<Vector2, 2> profile{{{size.x / 2, -size.y / 2}, {tip, size.y / 2}}};
  return withDepthOf(size, lathe(profile, rounding));
}

Surface capsule(Vector3 size, Rounding rounding) {
  const float radius = size.x / 2;
  // Two half balls are together as high as they are wide, so a flatter capsule is built as a ball
  // and squashed: width 2 and height 1 give a y scale of 0.5.
  const float height = std::max(size.y, size.x);
  const int steps = std::max(2, rounding.sides / 4);
  Profile profile;
  addArc(profile, {0, radius - height / 2}, radius, -1, 0, steps);
  addArc(profile, {0, height / 2 - radius}, radius, 0, 1, steps);
  return stretched(revolve(profile, rounding.sides), {1, size.y / height, size.z / size.x});
}

Surface torus(Vector3 size, Rounding rounding) {
  // The tube's radius is at most a quarter of the width; with more, the ring would cross the axis.
  const float tube = std::min(size.y, size.x / 2) / 2;
  Profile profile;
  addArc(profile, {size.x / 2 - tube, 0}, tube, 0, 4, 4 * rounding.steps);
  return withDepthOf(size, revolve(profile, rounding.sides));
}

}  // namespace brisk::primitives
