/*
 * Stores the pose relative to the parent and derives the world pose from it on demand. Setters of
 * world values convert them into the parent's space and end in the local setters, which mark the
 * cached world pose stale. The next read computes it again, together with any stale ancestors.
 */
#include "Engine/Scene/SceneObject.h"

namespace brisk {

void SceneObject::setLocalPosition(Vector3 position) {
  if (position == _localPosition) return;
  _localPosition = position;
  markWorldStale();
}

void SceneObject::setLocalRotation(Quaternion rotation) {
  if (rotation == _localRotation) return;
  _localRotation = rotation;
  _eulerAnglesWritten = false;
  markWorldStale();
}

void SceneObject::setLocalEulerAngles(Vector3 degrees) {
  setLocalRotation(Quaternion::euler(degrees));
  // Has to follow the call above, which clears the flag when it changes the rotation.
  _localEulerAngles = degrees;
  _eulerAnglesWritten = true;
}

void SceneObject::setLocalScale(Vector3 scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  markWorldStale();
}

void SceneObject::setPosition(Vector3 position) {
  setLocalPosition(_parent ? _parent->inverseTransformPoint(position) : position);
}

void SceneObject::setRotation(Quaternion rotation) {
  // Normalizing keeps rounding errors from building up over repeated writes.
  setLocalRotation(_parent ? (_parent->rotation().inverse() * rotation).normalized() : rotation);
}

void SceneObject::lookAt(Vector3 point) {
  if (point != position()) setRotation(Quaternion::lookRotation(point - position()));
}

Vector3 SceneObject::inverseTransformPoint(Vector3 worldPoint) const {
  const Vector3 inParent = _parent ? _parent->inverseTransformPoint(worldPoint) : worldPoint;
  // Undoes the local pose in reverse order: position, rotation, then scale. With no rotation, a
  // position of 4 and a scale of 2, a parent coordinate of 10 becomes 6 and then 3.
  const Vector3 scaled = _localRotation.inverse() * (inParent - _localPosition);
  const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
  return {unscale(scaled.x, _localScale.x), unscale(scaled.y, _localScale.y), unscale(scaled.z, _localScale.z)};
}

void SceneObject::computeWorld() const {
  const Matrix4 local = Matrix4::trs(_localPosition, _localRotation, _localScale);
  // Read before `_world` is overwritten, so that the count carries on.
  const std::uint32_t version = _world.version + 1;
  if (_parent) {
    // Brings the ancestors up to date first. So a fresh object never sits under a stale one, which
    // is what lets `markWorldStale` stop early.
    const WorldPose& outer = _parent->world();
    _world = {outer.matrix * local, outer.matrix.transformPoint(_localPosition), outer.rotation * _localRotation,
              scale(outer.scale, _localScale), version};
  } else {
    _world = {local, _localPosition, _localRotation, _localScale, version};
  }
  _worldIsStale = false;
}

// Below a stale object everything is stale already, so moving one object twice costs one walk.
void SceneObject::markWorldStale() {
  if (_worldIsStale) return;
  _worldIsStale = true;
  for (SceneObject* child : _children) child->markWorldStale();
}

}  // namespace brisk
