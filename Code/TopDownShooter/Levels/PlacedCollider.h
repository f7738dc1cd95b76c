#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Kit/Collision/CallbackParent.h"

namespace brisk {
class ITracker;
class Physics2DBoxCollider;
class Physics2DInstance;
}  // namespace brisk

namespace brisk::topdown {

using MaybeCollider = Option<Handle<Physics2DBoxCollider>>;

/// Keeps the box, if there is one, in the world until `tracker` ends. Queries tell what they touched by `owner`'s type.
void placeCollider(const MaybeCollider& box, ColliderOwner& owner, const Physics2DInstance& p2d,
                   const ITracker& tracker);

}  // namespace brisk::topdown
