/*
 * Ties a scene object's active state to a reactive flag, or to a counter mapped to one, through a
 * subscription registered with the caller's tracker.
 */
#include "Code/Shop/ShopBindings.h"

#include "Engine/Scene/SceneObject.h"

namespace brisk {

void bindActive(Handle<SceneObject> object, const IRxVal<bool>& isActive, const ITracker& tracker) {
  isActive.subscribe(tracker, [object](bool active) { object->setActive(active); });
}

void bindBadge(Handle<SceneObject> badge, const IRxVal<int>& counter, const ITracker& tracker) {
  bindActive(badge, counter.map([](int count) { return count > 0; }), tracker);
}

}  // namespace brisk
