/*
 * Builds and reshapes triangles stored as points and indices. The winding follows the normals, so
 * points need their normals before triangles are added, and a mirroring transform swaps two
 * corners of each triangle to keep the two in agreement.
 */
#include "Engine/Render/Models/Surface.h"

#include <utility>

#include "Engine/Render/Geometry.h"

namespace brisk {

void Surface::addTriangle(std::size_t a, std::size_t b, std::size_t c) {
  constexpr float noArea = 1e-7f;
  const Vector3 area = cross(points[b].position - points[a].position, points[c].position - points[a].position);
  if (area.magnitude() < noArea) return;
  if (dot(area, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
  for (const std::size_t corner : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(corner));
}

void Surface::joinRings(std::size_t ringSize) {
  // The last ring has no next one: 12 points in rings of 4 join ring 0 to 4 and 4 to 8. Within a
  // ring the last point connects back to the first, so no duplicate is needed at the seam.
  for (std::size_t ring = 0; ring + ringSize < points.size(); ring += ringSize) {
    for (std::size_t i = 0; i < ringSize; ++i) {
      const std::size_t here = ring + i;
      const std::size_t beside = ring + (i + 1) % ringSize;
      addTriangle(here, beside, beside + ringSize);
      addTriangle(here, beside + ringSize, here + ringSize);
    }
  }
}

Bounds Surface::bounds() const {
  Vector3 min = points.empty() ? Vector3() : points.front().position;
  Vector3 max = min;
  for (const Point& point : points) {
    min = componentMin(min, point.position);
    max = componentMax(max, point.position);
  }
  return Bounds::fromMinMax(min, max);
}

void Surface::transform(const Matrix4& matrix) {
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
  const Matrix4 forNormals = matrix.inverse().transposed();
  for (Point& point : points) {
    point.position = matrix.transformPoint(point.position);
    point.normal = forNormals.transformVector(point.normal).normalized();
  }
  if (!mirrors(matrix)) return;
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Surface::deformTop(float height, Vector2 taper, Vector2 lean) {
  constexpr Vector2 thinnest{1e-3f, 1e-3f};
  const Vector2 growth = taper - Vector2::one();
  for (auto& [position, normal] : points) {
    // Runs from 0 at the bottom to 1 at the top; with a taper of 0.5, the middle gets a width of
    // 0.75.
    const float rise = position.y / height + 0.5f;
    // The normals are divided by this width, so a taper of 0 must not bring it to 0.
    const Vector2 width = componentMax(Vector2::one() + growth * rise, thinnest);
    // How far a point shifts sideways per unit of height, which tilts its normal. It needs the
    // undeformed position, so the position is updated last.
    const Vector2 slope = (scale(position.xz(), growth) + lean) / height;
    const Vector2 sideways{normal.x / width.x, normal.z / width.y};
    normal = Vector3(sideways.x, normal.y - dot(sideways, slope), sideways.y).normalized();
    position = {position.x * width.x + lean.x * rise, position.y, position.z * width.y + lean.y * rise};
  }
}

}  // namespace brisk
