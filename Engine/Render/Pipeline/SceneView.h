#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Matrix4.h"

namespace brisk {

/// The light that meshes stand in. The defaults show an upward face in very nearly its authored colour.
struct Lighting {
  Vector3 towardSun = Vector3(-0.45f, 0.8f, -0.4f).normalized();
  Color sun{0.42f, 0.39f, 0.3f};
  /// What arrives from above and from below, also in the shade.
  Color fromSky{0.66f, 0.68f, 0.76f};
  Color fromGround{0.6f, 0.55f, 0.64f};
  Color shadow{0.11f, 0.1f, 0.3f, 0.36f};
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
