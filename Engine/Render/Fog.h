#pragma once

#include "Engine/Core/Color.h"

namespace brisk {

/// The scene's haze, which is also the colour of the horizon. A `Sky` sets it; code may change it at any time.
class Fog {
 public:
  static Color color();
  static void setColor(Color color);
  /// The distance ahead of the camera at which it begins.
  static float start();
  static void setStart(float distance);
  /// The share of a thing that each further unit of distance hides; 0 is no fog.
  static float density();
  static void setDensity(float density);

  static constexpr Color defaultColor{0.82f, 0.93f, 1};
  /// Back to no fog.
  static void reset();
};

}  // namespace brisk
