/*
 * Turns an authored box into a live collider and ties its registration to a tracker, so the caller
 * has nothing to remove by hand.
 */
#include "Code/TopDownShooter/Levels/PlacedCollider.h"

#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/Reactive/ITracker.h"

namespace brisk::topdown {

void placeCollider(const MaybeCollider& box, ColliderOwner& owner, const Physics2DInstance& p2d,
                   const ITracker& tracker) {
  if (!box) return;
  const Physics2DBoxCollider::Init collider = (*box)->init(owner);
  p2d.registerCollider(collider);
  // Captures by value, since this runs after the parameters are gone.
  tracker.track([p2d, collider] { p2d.unregister(collider); });
}

}  // namespace brisk::topdown
