/*
 * Holds a body's settings and speeds, and turns explosions into speed. A changed setting marks the
 * colliders on and under the object, whose solids are then rebuilt, while speeds are simply picked
 * up at the next step.
 */
#include "Engine/Physics/RigidBody.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

constexpr float leastMass = 0.001f;
constexpr float tumbleRadiansPerUnitFlown = 1.2f;

}  // namespace

REGISTER_KIND(Component, RigidBody);

void RigidBody::setKinematic(bool isKinematic) {
  _isKinematic = isKinematic;
  markCollidersChanged();
}

void RigidBody::setUseGravity(bool useGravity) {
  _useGravity = useGravity;
  markCollidersChanged();
}

// Bullet takes a mass of zero for a body that never moves, and addExplosionForce divides by it.
float RigidBody::mass() const { return std::max(_mass, leastMass); }

void RigidBody::addExplosionForce(float force, Vector3 origin, float radius) {
  const Vector3 offset = owner().position() - origin;
  // A radius of zero also ends here, before the division by it.
  if (_isKinematic || offset.magnitude() >= radius) return;
  const Vector3 away = offset.normalized() == Vector3::zero() ? Vector3::up() : offset.normalized();
  // Halfway to the radius, a force of 400 on a mass of 2 gives 400 * 0.5 / 2 = 100 times the
  // step's length.
  const Vector3 kick = away * (force * (1 - offset.magnitude() / radius) * Clock::fixedDeltaTime / mass());
  _velocity += kick;
  _angularVelocity += cross(anyPerpendicular(away), kick) * tumbleRadiansPerUnitFlown;
}

void RigidBody::onEnabled() {
  PhysicsWorld::instance().countBody(1);
  markCollidersChanged();
}

void RigidBody::onDisabled() {
  PhysicsWorld::instance().countBody(-1);
  markCollidersChanged();
}

void RigidBody::markCollidersChanged() {
  for (const Handle<Collider> collider : owner().componentsInChildren<Collider>()) collider->markChanged();
}

}  // namespace brisk
