/*
 * Plain integer pairs passed by value, with conversions from and to the float Vector2 and a hash
 * so that they can key an unordered container. The compound operators go through the binary ones,
 * so each sum is defined once. All arithmetic is plain int, and callers keep the results within
 * its range.
 */
#pragma once

#include "Engine/Core/Vector2.h"

namespace brisk {

/// A cell of a grid, or a size in pixels.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}

  static constexpr Vector2Int zero() { return {}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int right() { return {1, 0}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  // These round each axis on its own. A cast to int goes towards zero instead and would put -0.5
  // and 0.5 in the same cell.
  static Vector2Int floor(Vector2 point) { return {math::floorToInt(point.x), math::floorToInt(point.y)}; }
  static Vector2Int ceil(Vector2 point) { return {math::ceilToInt(point.x), math::ceilToInt(point.y)}; }
  static Vector2Int round(Vector2 point) { return {math::roundToInt(point.x), math::roundToInt(point.y)}; }

  constexpr Vector2 toVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  // Exact, as it stays in int, but the sum must fit: (30000, 30000) gives 1,800,000,000, while
  // (40000, 40000) is already out of range.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return toVector2().magnitude(); }

  constexpr bool operator==(const Vector2Int&) const = default;
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
  constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
  constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
};

}  // namespace brisk

template <>
struct std::hash<brisk::Vector2Int> {
  size_t operator()(brisk::Vector2Int cell) const {
    // x takes the upper 32 bits and y the lower. The casts to uint32_t come first because widening
    // a negative y directly would fill the upper half with ones and wipe out x: (1, -1) gives
    // 0x00000001FFFFFFFF.
    return uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
  }
};
