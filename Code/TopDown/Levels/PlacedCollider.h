#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"

namespace brisk {
class ITracker;
class Physics2DInstance;
}  // namespace brisk

namespace brisk::topdown {

using MaybeCollider = Option<Handle<Physics2DBoxCollider>>;

/// The base of whatever stands in a room. Queries tell what they touched by the derived type.
class PlacedCollider : public ColliderOwner {
 public:
  const Option<Physics2DBoxCollider::Init>& collider() const { return _collider; }

 protected:
  /// Keeps the box, if there is one, in the world until `tracker` ends.
  PlacedCollider(const MaybeCollider& box, const Physics2DInstance& p2d, const ITracker& tracker);

 private:
  Option<Physics2DBoxCollider::Init> _collider;
};

}  // namespace brisk::topdown
