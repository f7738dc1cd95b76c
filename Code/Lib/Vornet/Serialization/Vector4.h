/*
 * Lets four numbers be tweened as one value: the sum, the difference and the product with a float
 * are what SerializedTweenerV2 needs to blend it, and content gives it as a list.
 */
#pragma once

#include "Code/Lib/Vornet/Serialization/LoadKind.h"

namespace brisk {

/// Four numbers that are tweened together.
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
  constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
  constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
};

template <>
struct AuthoredValue<Vector4> {
  static void load(Vector4& value, const ContentValue& content) {
    // All four numbers are required, where a tweener's list asks for only its first two.
    loadInOrder(content, 4, "[x, y, z, w]", value.x, value.y, value.z, value.w);
  }
};

}  // namespace brisk
