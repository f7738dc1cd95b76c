#pragma once

#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/Pipeline/MeshQueue.h"
#include "Engine/Render/Pipeline/SceneView.h"

namespace brisk {

class MeshPainter;

/// Collects what one picture shows, drops what is out of sight, and paints the rest in the right order.
class MeshPasses {
 public:
  void begin(const SceneView& view);
  const SceneView& view() const { return _view; }

  void add(MeshStyle style, const MeshInstance& instance);
  /// A soft patch on the ground under a box, which is given in the space of `toWorld`.
  void addShadow(const Bounds& caster, const Matrix4& toWorld);
  /// A level square that follows the eye, reaching `reach` to each side. `style` needs no mesh.
  void addGround(MeshStyle style, MeshInstance instance, float height, float reach);

  /// Call between the last `add` and `paint`.
  void sort();
  void paint(MeshPainter& painter) const;

 private:
  struct Transparent {
    float squaredDistance;
    MeshStyle style;
    MeshInstance instance;
  };

  SceneView _view;
  Frustum _frustum{Matrix4()};
  std::vector<Transparent> _unsorted;
  MeshQueue _opaque;
  /// After the opaque meshes, which hide much of it.
  MeshQueue _ground;
  MeshQueue _shadows;
  MeshQueue _transparent;
};

}  // namespace brisk
