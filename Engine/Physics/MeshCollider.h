#pragma once

#include <memory>

#include "Engine/Physics/Collider.h"

namespace brisk {

/// The triangles of a mesh made at run time, such as a road. Boxes and rays meet it, other meshes do not, and it never
/// falls.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const Mesh>& sharedMesh() const { return _mesh; }
  /// Set it again after changing the mesh.
  void setSharedMesh(std::shared_ptr<const Mesh> mesh);

  Bounds localBounds() const override;
  const Mesh* shapeMesh() const override;

 private:
  std::shared_ptr<const Mesh> _mesh;
};

}  // namespace brisk
