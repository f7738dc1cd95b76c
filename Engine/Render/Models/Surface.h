#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Matrix4.h"

namespace brisk {

/// The bare triangles of one primitive, before it is placed and coloured.
struct Surface {
  struct Point {
    Vector3 position;
    Vector3 normal;
  };

  std::vector<Point> points;
  std::vector<std::uint32_t> indices;

  /// Wound to face the way its normals point; left out when it has no area.
  void addTriangle(std::size_t a, std::size_t b, std::size_t c);
  /// Takes `points` as rings of `ringSize` and joins each ring to the next.
  void joinRings(std::size_t ringSize);

  Bounds bounds() const;

  void transform(const Matrix4& matrix);
  /// For a surface that is centred and `height` high: scales its top in x and z by `taper` and moves it by `lean`,
  /// while the bottom stays.
  void deformTop(float height, Vector2 taper, Vector2 lean);
};

}  // namespace brisk
