/*
 * Boxes are carried through matrices and tested against the six planes of a view here, both by
 * centre and size, without visiting the eight corners.
 */
#include "Engine/Render/Geometry.h"

#include <algorithm>

namespace brisk {
namespace {

Vector3 absolute(Vector3 vector) { return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)}; }

}  // namespace

Bounds transformed(const Bounds& bounds, const Matrix4& matrix) {
  // Absolute columns add up each axis's reach: a quarter turn about y makes a size of (4, 2, 1)
  // into (1, 2, 4).
  return {matrix.transformPoint(bounds.center), absolute(matrix.column(0)) * bounds.size.x +
                                                    absolute(matrix.column(1)) * bounds.size.y +
                                                    absolute(matrix.column(2)) * bounds.size.z};
}

Frustum::Frustum(const Matrix4& viewProjection) {
  const Matrix4 rows = viewProjection.transposed();
  for (size_t i = 0; i < _planes.size(); ++i) {
    const float side = i % 2 == 0 ? 1 : -1;
    // Even planes add a row to the w row, odd ones subtract it: 0 and 1 bound x, 4 and 5 bound z.
    _planes[i] = {rows.column(3) + rows.column(i / 2) * side, rows.at(3, 3) + rows.at(3, i / 2) * side};
  }
}

bool Frustum::touches(const Bounds& bounds) const {
  const Vector3 extents = bounds.extents();
  return std::all_of(_planes.begin(), _planes.end(), [&](const Plane& plane) {
    // Tests the corner furthest inward; only the sign counts, so planes need no normalising.
    return dot(plane.inward, bounds.center) + plane.offset + dot(absolute(plane.inward), extents) >= 0;
  });
}

}  // namespace brisk
