/*
 * Gives a collider the triangles of a shared mesh as its shape.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Mesh.h"

namespace brisk {

REGISTER_KIND(Component, MeshCollider);

void MeshCollider::setSharedMesh(std::shared_ptr<const Mesh> mesh) {
  _mesh = std::move(mesh);
  markChanged();
}

Bounds MeshCollider::localBounds() const { return shapeMesh()->bounds(); }

const Mesh* MeshCollider::shapeMesh() const {
  // Used in place of null, which would mean a box and which localBounds could not follow.
  static const Mesh nothing;
  return _mesh ? _mesh.get() : &nothing;
}

}  // namespace brisk
