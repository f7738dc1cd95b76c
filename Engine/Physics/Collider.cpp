/*
 * Keeps a collider in the physics world while it is enabled, and computes the world box around it.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

void Collider::setTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  markChanged();
}

Bounds Collider::bounds() const {
  const Bounds local = localBounds();
  const Matrix4& toWorld = owner().localToWorld();
  Vector3 size;
  for (int axis = 0; axis < 3; ++axis) {
    // Adding up the absolute edges encloses a turned box: one of size 2 turned 45 degrees about Y
    // becomes about 2.83 wide in X and Z.
    const Vector3 edge = toWorld.column(static_cast<std::size_t>(axis)) * local.size[axis];
    size += componentMax(edge, -edge);
  }
  return {toWorld.transformPoint(local.center), size};
}

void Collider::onEnabled() { PhysicsWorld::instance().add(*this); }

void Collider::onDisabled() { PhysicsWorld::instance().remove(*this); }

}  // namespace brisk
