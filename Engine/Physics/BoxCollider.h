/*
 * A box given in its object's own space, which the base class turns into world bounds and the
 * proxy into a Bullet shape.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace brisk {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return _center; }
  void setCenter(Vector3 center);
  Vector3 size() const { return _size; }
  void setSize(Vector3 size);

  Bounds localBounds() const override { return {_center, _size}; }

 private:
  Vector3 _center;
  Vector3 _size = Vector3::one();
  AUTHORED_FIELDS_AFTER(Collider, _center, _size);
};

}  // namespace brisk
