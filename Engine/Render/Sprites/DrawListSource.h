#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Core/Matrix4.h"
#include "Engine/Core/Rect.h"

namespace brisk {

class DrawList;

enum class DrawPass {
  /// In pixels, under the 3D scene.
  BehindScene,
  /// In world units, after the scene's meshes: hidden by them, and fogged.
  World,
  /// In world units, but hidden by nothing and without fog: health bars, damage numbers.
  OverWorld,
  /// In pixels, over everything.
  Overlay,
};

/// What a source may know about the frame being drawn.
struct DrawView {
  /// In pixels.
  Vector2 screenSize{1, 1};
  Matrix4 viewProjection;
  Vector3 cameraPosition{0, 0, 0};
  Vector3 cameraRight{1, 0, 0};
  Vector3 cameraUp{0, 1, 0};
  Vector3 cameraForward{0, 0, 1};
  /// In pixels from the bottom left: where the screen UI lies over the scene.
  std::span<const Rect> coveredByUi;

  /// How many pixels one world unit covers at `position`; 0 behind the camera.
  float pixelsPerUnitAt(Vector3 position) const;
  /// False when the sphere lies wholly off the screen.
  bool sees(Vector3 centre, float radius) const;
  /// Whether some of `localBounds`, placed by `transform`, would show under `coveredByUi`. A shape that reaches behind
  /// the camera counts as uncovered.
  bool isCoveredByUi(const Matrix4& transform, Rect localBounds) const;
};

/// Where a source's triangles go. Within a pass, a higher `order` lies on top; of equal orders in the world passes the
/// one whose `position` is nearer to the camera; and then the source that began to draw later.
struct DrawPlacement {
  DrawPass pass = DrawPass::World;
  int order = 0;
  Vector3 position{0, 0, 0};
};

/// Something that adds triangles to every drawn frame: a canvas, a world sprite, a particle system. A component
/// inherits it and calls `setDrawing` from `onEnabled` and `onDisabled`. Nothing is asked of it in frames that are not
/// drawn, so game state must not depend on these calls.
class DrawListSource {
 public:
  DrawListSource() = default;
  /// A copy starts out not drawing.
  DrawListSource(const DrawListSource&) {}
  DrawListSource& operator=(const DrawListSource&) { return *this; }
  virtual ~DrawListSource();

  virtual DrawPlacement drawPlacement() const = 0;
  /// `list` comes with the identity transform, no clip and alpha blending. No source may be destroyed in this call.
  virtual void draw(DrawList& list, const DrawView& view) = 0;

 protected:
  void setDrawing(bool drawing);

 private:
  friend class DrawPasses;

  std::size_t _slot = 0;
  /// Counts up with each source that begins to draw; 0 while this one does not.
  std::uint64_t _sequence = 0;
};

}  // namespace brisk
