#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Collider;

/// Where a solid collider has begun to touch another.
struct Contact {
  Handle<Collider> other;
  Vector3 point;
  /// Points away from `other`.
  Vector3 normal;
};

/// Inherit it beside `Component` to hear of the colliders on the same object, or of all those of a body there.
///
/// Two colliders meet only when at least one has a `RigidBody` on or above it, and not both the same. They overlap when
/// either is a trigger and are in contact otherwise. A handler may destroy anything, and `other` always exists.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;

  virtual void onOverlapEnter(Handle<Collider> /*other*/) {}
  /// On every physics step of an overlap, the first included.
  virtual void onOverlapStay(Handle<Collider> /*other*/) {}
  virtual void onContactEnter(const Contact& /*contact*/) {}
};

}  // namespace brisk
