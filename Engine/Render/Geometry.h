#pragma once

#include <array>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Matrix4.h"

namespace brisk {

/// True when the matrix turns triangles inside out.
constexpr bool mirrors(const Matrix4& matrix) {
  return dot(cross(matrix.column(0), matrix.column(1)), matrix.column(2)) < 0;
}

/// The smallest axis-aligned box around the transformed one.
Bounds transformed(const Bounds& bounds, const Matrix4& matrix);

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection);

  /// False only when the box lies wholly outside.
  bool touches(const Bounds& bounds) const;

 private:
  struct Plane {
    Vector3 inward;
    float offset = 0;
  };

  std::array<Plane, 6> _planes;
};

}  // namespace brisk
