/*
 * Turns a projectile's visual along its flight: each frame the heading is taken from a trailing
 * point to the current position, and a launch moves that point onto the projectile.
 */
#include "Code/Frame/SimpleProjectile.h"

#include <cmath>

#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, SimpleProjectile);

void SimpleProjectile::start(const Physics2DInstance& /*physics*/) {
  _lastPosition = owner().position();
  for (const auto trail : _trailRenderers) trail->clear();
}

void SimpleProjectile::face(Vector3 direction) const {
  // A vertical or zero movement has no heading, so the last rotation stays.
  if (direction.xz() == Vector2::zero()) return;
  _toRotate->setRotation(Quaternion::angleAxis(-std::atan2(direction.z, direction.x) * math::radToDeg, Vector3::up()));
}

void SimpleProjectile::onCreated() { _trailRenderers = owner().componentsInChildren<Trail>(); }

void SimpleProjectile::onFrame() {
  const Vector3 position = owner().position();
  face(position - _lastPosition);
  // Halving the gap each frame blends older movement in: at a steady step of 1 the gap settles at
  // 2.
  _lastPosition = (position + _lastPosition) * 0.5F;
}

}  // namespace brisk
