/*
 * Attaches a follower to an object through a marker component and an id drawn from it, and reads
 * positions from that marker.
 */
#include "Code/Lib/Kit/PooledItemBehavior.h"

#include "Code/Lib/Functional/Exts/Hierarchy.h"

namespace brisk {

FollowPair FollowPair::attachTo(Handle<SceneObject> target) {
  const auto marker = Exts::ensureComponent<PooledItemBehavior>(target);
  return {marker, marker->increaseAndGetId()};
}

Vector3 FollowPair::position() const { return _marker->tr()->position(); }

}  // namespace brisk
