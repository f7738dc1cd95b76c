#pragma once

#include "Engine/Render/Screenshot.h"

namespace brisk {

/// What the last drawn frame cost.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the scene at `Screen::size()` with the current GL context, back to front: the sky, the canvas behind the
/// scene, opaque meshes, shadows, transparent meshes, world-space draw lists, and the canvases over the scene.
class FrameRenderer {
 public:
  /// Draws into the window, which needs neither a depth buffer nor multisampling.
  static void draw();
  /// Draws off screen and waits until the picture is complete; for a context that has no window.
  static void drawOffscreen();
  /// Draws off screen and reads the picture back.
  static Screenshot capture();
  /// Reads back the picture that the last drawing off screen left, without drawing.
  static Screenshot lastPicture();

  static FrameStats stats();

  /// Call before the context is destroyed. Whatever is drawn later is uploaded again.
  static void releaseContext();
};

}  // namespace brisk
