/*
 * Builds transform and projection matrices by hand and leaves inversion, transposition and
 * multiplication to glm. Values cross over by a bit cast, which works because both sides store
 * sixteen floats column by column.
 */
#include "Engine/Core/Matrix4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <bit>

namespace brisk {
namespace {

glm::mat4 toGlm(const Matrix4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4 fromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4>(matrix); }

}  // namespace

Matrix4 Matrix4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  const auto [x, y, z, w] = rotation;
  // The rotated axes become the columns, each stretched by its own scale factor. The formulas need
  // a rotation of length 1.
  const Vector3 right = Vector3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x;
  const Vector3 up = Vector3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y;
  const Vector3 forward = Vector3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z;
  return {{right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, forward.x, forward.y, forward.z, 0, position.x,
           position.y, position.z, 1}};
}

Matrix4 Matrix4::perspective(float verticalFovDegrees, float aspect, float near, float far) {
  const float focalLength = 1 / std::tan(verticalFovDegrees * math::degToRad / 2);
  Matrix4 result;
  result.at(0, 0) = focalLength / aspect;
  result.at(1, 1) = focalLength;
  result.at(2, 2) = (far + near) / (far - near);
  // Depth becomes (z * at(2, 2) + at(2, 3)) / z. With near 1 and far 3 that is (2z - 3) / z: -1 at
  // z = 1 and 1 at z = 3.
  result.at(2, 3) = -2 * far * near / (far - near);
  result.at(3, 2) = 1;
  // Clears the 1 left by the identity, so that the divisor is z alone.
  result.at(3, 3) = 0;
  return result;
}

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 factor{2 / (right - left), 2 / (top - bottom), 2 / (far - near)};
  const Vector3 center = Vector3{right + left, top + bottom, far + near} / 2;
  // The move follows the scale, so the centre is scaled too: for 0..10 the factor is 0.2 and the
  // move -1.
  return trs(-scale(center, factor), {}, factor);
}

Vector3 Matrix4::projectPoint(Vector3 point) const {
  return transformPoint(point) / (at(3, 0) * point.x + at(3, 1) * point.y + at(3, 2) * point.z + at(3, 3));
}

Matrix4 Matrix4::inverse() const {
  const glm::mat4 matrix = toGlm(*this);
  // A determinant that is zero, subnormal, infinite or NaN counts as no inverse.
  return fromGlm(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0));
}

Matrix4 Matrix4::transposed() const { return fromGlm(glm::transpose(toGlm(*this))); }

Matrix4 Matrix4::operator*(const Matrix4& first) const { return fromGlm(toGlm(*this) * toGlm(first)); }

}  // namespace brisk
