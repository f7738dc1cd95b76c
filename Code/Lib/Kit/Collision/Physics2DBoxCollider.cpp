/*
 * Places an authored box on the ground plane, draws its outline and checks its size.
 */
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"

#include <fmt/core.h>

#include "Code/Lib/Kit/WireCube.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, Physics2DBoxCollider);

// Each Init built this way takes a new id, so two made from one component count as different
// colliders, while copies of one Init share its id.
Physics2DBoxCollider::Init::Init(Handle<Physics2DBoxCollider> collider, CallbackParent callbackParent)
    : IPhysics2DBoxColliderData(totalInits++, std::move(callbackParent)), _collider(collider) {}

Vector2 Physics2DBoxCollider::center() const { return owner().position().xz() + _offset; }

void Physics2DBoxCollider::drawDebugShapes(DebugCanvas& canvas) const {
  constexpr float height = 0.1f;
  constexpr Color green{0, 1, 0, 1};
  // Raising the centre by half the height makes the outline stand on y = 0.
  drawWireCube(canvas, {{center().x, height / 2, center().y}, {_size.x, height, _size.y}}, green);
}

void Physics2DBoxCollider::check(ContentCheck& check) const {
  if (_size.x < 0 || _size.y < 0) {
    check.failField("_size", fmt::format("[{:g}, {:g}] is negative", _size.x, _size.y), "0 or more on each axis");
  }
}

}  // namespace brisk
