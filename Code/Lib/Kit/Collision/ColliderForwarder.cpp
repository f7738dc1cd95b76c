/*
 * Hands collisions from one object to the listeners on another, and can give its object a trigger
 * box that fits its meshes. The overlap and contact callbacks each wrap their event in a small
 * function, which forward() sends to the object that owns `_forwardTo`. A forwarder is itself a
 * listener, so forwarders can be chained, and check() follows such a chain to its end.
 */
#include "Code/Lib/Kit/Collision/ColliderForwarder.h"

#include <unordered_set>

#include "Engine/Assets/Register.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, ColliderForwarder);

void ColliderForwarder::forward(const auto& message) const {
  // Without a target the event is dropped silently.
  if (_forwardTo) _forwardTo->owner().send<CollisionListener>(message);
}

void ColliderForwarder::onOverlapEnter(Handle<Collider> other) {
  forward([other](CollisionListener& listener) { listener.onOverlapEnter(other); });
}

void ColliderForwarder::onOverlapStay(Handle<Collider> other) {
  forward([other](CollisionListener& listener) { listener.onOverlapStay(other); });
}

void ColliderForwarder::onContactEnter(const Contact& contact) {
  // The contact is captured by reference, so this message is valid only until onContactEnter
  // returns.
  forward([&contact](CollisionListener& listener) { listener.onContactEnter(contact); });
}

void ColliderForwarder::addBoxCollider() {
  constexpr float emptySqrSize = 1e-10f;
  Bounds box;
  for (const auto renderer : owner().componentsInChildren<MeshRenderer>()) {
    // The first bounds replace the empty box instead of growing it, which would pull the default
    // centre into the result. Meshes at x 2 to 4 would otherwise give a box that reaches back to
    // 0.
    if (box.size.sqrMagnitude() < emptySqrSize) {
      box = renderer->bounds();
    } else {
      box.encapsulate(renderer->bounds());
    }
  }

  const auto collider = owner().addComponent<BoxCollider>();
  collider->setTrigger(true);
  collider->setSize(box.size);
  collider->setCenter(box.center);
  const auto body = owner().addComponent<RigidBody>();
  // Kinematic and without gravity, the body stays where its object puts it.
  body->setKinematic(true);
  body->setUseGravity(false);
}

void ColliderForwarder::check(ContentCheck& check) const {
  std::unordered_set<const ColliderForwarder*> passed;
  const ColliderForwarder* at = this;
  while (at && at->_forwardTo) {
    // A forwarder met twice proves a circle: with A to B to A, the third pass finds A already in
    // the set. Without this test the loop would never end.
    if (!passed.insert(at).second) {
      return check.failField("_forwardTo", "leads round in a circle", "a chain of forwarders that ends at a collider");
    }
    at = at->_forwardTo->owner().findComponent<ColliderForwarder>();
  }
}

}  // namespace brisk
