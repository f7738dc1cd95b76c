/*
 * Decides whether points lie inside a closed surface by testing them against the plane of each of
 * its triangles, and uses this to remove buried triangles from other surfaces. Hiding tests each
 * vertex once, then compacts the index list in place and leaves the points untouched, so indices
 * stay valid.
 */
#include "Engine/Render/Models/Solid.h"

#include <algorithm>
#include <span>

namespace brisk {
namespace {

/// What lies flush with a face is outside.
constexpr float skin = 1e-3f;

}  // namespace

Solid::Solid(const Surface& closed) : _bounds(closed.bounds()) {
  _faces.reserve(closed.indices.size() / 3);
  for (std::size_t i = 0; i < closed.indices.size(); i += 3) {
    const auto corner = [&](std::size_t which) { return closed.points[closed.indices[i + which]].position; };
    const Vector3 area = cross(corner(1) - corner(0), corner(2) - corner(0));
    if (const float size = area.magnitude(); size > 0) {
      // The reach is the plane's distance from the origin less the skin: a face at x = 0.5 gets
      // 0.499, so a point at 0.4995 counts as outside.
      _faces.push_back({area / size, dot(area / size, corner(0)) - skin});
    }
  }
}

void Solid::hide(Surface& surface) const {
  std::vector<bool> inside;
  inside.reserve(surface.points.size());
  for (const Surface::Point& point : surface.points) inside.push_back(contains(point.position));

  std::size_t kept = 0;
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto corners = std::span(surface.indices).subspan(i, 3);
    // The space behind all planes is convex, so three inner corners prove that the whole triangle
    // is inside.
    if (std::all_of(corners.begin(), corners.end(), [&](std::uint32_t corner) { return inside[corner]; })) continue;
    for (const std::uint32_t corner : corners) surface.indices[kept++] = corner;
  }
  surface.indices.resize(kept);
}

bool Solid::contains(Vector3 point) const {
  const auto isBehind = [point](const Face& face) { return dot(face.outward, point) < face.reach; };
  // Without faces the last test would pass for any point, hence the first one.
  return !_faces.empty() && _bounds.contains(point) && std::all_of(_faces.begin(), _faces.end(), isBehind);
}

}  // namespace brisk
