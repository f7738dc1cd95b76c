#pragma once

#include <array>

#include "Engine/Core/Quaternion.h"

namespace brisk {

/// Column-major, as OpenGL takes it; multiplies column vectors.
struct Matrix4 {
  std::array<float, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4 identity() { return {}; }
  /// Scales, then rotates, then moves.
  static Matrix4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Projections look along +z and map the depth range to -1..1.
  static Matrix4 perspective(float verticalFovDegrees, float aspect, float near, float far);
  static Matrix4 orthographic(float left, float right, float bottom, float top, float near, float far);

  constexpr float& at(size_t row, size_t column) { return elements[column * 4 + row]; }
  constexpr float at(size_t row, size_t column) const { return elements[column * 4 + row]; }
  constexpr const float* data() const { return elements.data(); }
  constexpr Vector3 column(size_t index) const { return {at(0, index), at(1, index), at(2, index)}; }
  constexpr Vector3 translation() const { return column(3); }

  constexpr Vector3 transformVector(Vector3 vector) const {
    return column(0) * vector.x + column(1) * vector.y + column(2) * vector.z;
  }
  /// For affine matrices; projections need `projectPoint`.
  constexpr Vector3 transformPoint(Vector3 point) const { return transformVector(point) + translation(); }
  /// Transforms with the perspective divide.
  Vector3 projectPoint(Vector3 point) const;

  /// All zeros when there is no inverse, as under a scale of zero.
  Matrix4 inverse() const;
  Matrix4 transposed() const;

  bool operator==(const Matrix4&) const = default;
  /// The matrix that applies `first`, then this one.
  Matrix4 operator*(const Matrix4& first) const;
};

}  // namespace brisk
