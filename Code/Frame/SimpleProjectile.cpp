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

void SimpleProjectile::onCreated() { _trailRenderers = owner().componentsInChildren<Trail>(); }

void SimpleProjectile::onFrame() {
  const Vector3 position = owner().position();
  const Vector3 flown = position - _lastPosition;
  _toRotate->setRotation(Quaternion::angleAxis(-std::atan2(flown.z, flown.x) * math::radToDeg, Vector3::up()));
  _lastPosition = (position + _lastPosition) * 0.5F;
}

}  // namespace brisk
