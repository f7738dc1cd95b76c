#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Vector3.h"

namespace brisk {

struct VertexData {
  VertexData() = default;
  /// A normal of no length faces up.
  VertexData(Vector3 position, Vector2 uv = {}, Vector3 normal = {})
      : position(position), uv(uv), normal(isNextToNothing(normal.sqrMagnitude()) ? Vector3::up() : normal) {}

  static constexpr bool isNextToNothing(float sqrLength) { return sqrLength < 1e-10f; }

  bool operator==(const VertexData&) const = default;

  /// In content also just the position.
  void loadShorthand(const auto& content) { content.loadInto(position); }

  Vector3 position;
  Vector2 uv;
  Vector3 normal = Vector3::up();
  AUTHORED_FIELDS(position, uv, normal);
};

}  // namespace brisk
