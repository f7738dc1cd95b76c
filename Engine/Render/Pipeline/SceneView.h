#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Matrix4.h"

namespace brisk {

/// The light that meshes stand in. The defaults show an upward face in very nearly its authored colour.
struct Lighting {
  Vector3 towardSun = Vector3(-0.45f, 0.8f, -0.4f).normalized();
  Color sun{0.36f, 0.33f, 0.24f};
  /// What arrives from above and from below, also in the shade.
  Color fromSky{0.72f, 0.74f, 0.82f};
  Color fromGround{0.72f, 0.7f, 0.8f};
  /// Multiplies what it falls on, as far as its alpha says.
  Color shadow{0.2f, 0.36f, 0.56f, 0.55f};
  /// The level of the ground that shadows fall on.
  float shadowHeight = 0;
};

/// Everything about one picture that is the same for all its meshes.
struct SceneView {
  Matrix4 viewProjection;
  Vector3 eye;
  Lighting lighting;
  Color fogColor;
  float fogStart = 0;
  float fogDensity = 0;
};

}  // namespace brisk
