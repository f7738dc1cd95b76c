/*
 * Keeps a box's centre and size, and raises the collider's revision on each change so that its
 * shape is rebuilt.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, BoxCollider);

void BoxCollider::setCenter(Vector3 center) {
  _center = center;
  markChanged();
}

void BoxCollider::setSize(Vector3 size) {
  _size = size;
  markChanged();
}

}  // namespace brisk
