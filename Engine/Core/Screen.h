#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

/// How far a notch or a rounded corner reaches in from each edge, in pixels.
struct ScreenInsets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// The surface that the game is drawn on, in pixels from the bottom left. It is never smaller than 1x1.
class Screen {
 public:
  static constexpr int defaultWidth = 540;
  static constexpr int defaultHeight = 960;

  static int width();
  static int height();
  static Vector2 size();
  /// The part that nothing covers.
  static Rect safeArea();
  /// Pixels per point of the window system: 2 on a typical high-density display.
  static float density();

  static void setSize(int width, int height);
  static void setInsets(ScreenInsets insets);
  static void setDensity(float density);
};

}  // namespace brisk
