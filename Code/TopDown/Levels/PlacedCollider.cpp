/*
 * Registers an optional box with the collision world and has the tracker remove it again.
 */
#include "Code/TopDown/Levels/PlacedCollider.h"

#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/Reactive/ITracker.h"

namespace brisk::topdown {

PlacedCollider::PlacedCollider(const MaybeCollider& box, const Physics2DInstance& p2d, const ITracker& tracker)
    : _collider(box.map([this](Handle<Physics2DBoxCollider> present) { return present->init(*this); })) {
  if (!_collider) return;
  p2d.registerCollider(*_collider);
  // The callback holds copies and not this object, so it does not depend on the object's lifetime.
  tracker.track([p2d, registered = *_collider] { p2d.unregister(registered); });
}

}  // namespace brisk::topdown
