/*
 * Moves the camera and the main object along a road by way of goal objects. `moveTo` places and
 * turns the target, and the two goals parented to it come along; `pullFollowers` eases the real
 * objects toward those goals. When the mode overrides the camera's pose, `easeCameraToOverride`
 * moves the camera instead and the other two leave it alone.
 */
#include "Code/Frame/RoadFollower.h"

#include "Code/Frame/RoadPoints.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

constexpr float quickEase = 0.4F;
constexpr float cameraEase = 0.1F;

Handle<SceneObject> createAt(const char* name, Handle<SceneObject> parent, Vector3 position, Quaternion rotation) {
  const auto object = SceneObject::create(name, parent);
  object->setPosition(position);
  object->setRotation(rotation);
  return object;
}

// Closes a share of the remaining gap, so a gap of 10 at 0.4 becomes 6, then 3.6. The sideways
// shift is along the goal's own right, and so turns with the target.
void ease(Handle<SceneObject> object, Handle<SceneObject> goal, float toTheRight, float share) {
  object->setPosition(lerp(object->position(), goal->position() + goal->right() * toTheRight, share));
  object->setRotation(nlerp(object->rotation(), goal->rotation(), share));
}

}  // namespace

RoadFollower::RoadFollower(const RoadPoints& road, Handle<SceneObject> roadTr, Handle<SceneObject> camera,
                           Handle<SceneObject> mainObjPlacement)
    : _camera(camera) {
  const Vector3 start = Exts::withY(road.getPositionOnRoadLine(0, 0).getOrElse({}).point, 0);
  const Vector3 ahead = Exts::withY((start - camera->position()).normalized(), 0);
  _target = createAt("FollowTarget", roadTr, start, Quaternion::lookRotation(ahead));
  // The target must already stand in its pose, because both goals keep their place relative to it
  // from here on.
  _cameraFollow = createAt("CameraFollowTarget", _target, camera->position(), camera->rotation());
  _mainObjFollow = createAt("MainObjFollowTarget", _target, mainObjPlacement->position(), mainObjPlacement->rotation());
}

void RoadFollower::easeCameraToOverride(const IGameControlData::Init& mode) const {
  if (const auto pose = mode.cameraPosOverride()) ease(_camera, *pose, 0, quickEase);
}

void RoadFollower::moveTo(Vector2 point, const IGameControlData::Init& mode) const {
  // Read before the target moves, since a set-back needs the whole displacement: from z 80 back to
  // z 10, the camera also moves by -70.
  const Vector3 from = _target->position();
  const Vector2 heading = (point - from.xz()).normalized();
  // A step against the way the target faces is a restart that set the run back. Turning round to it would swing the
  // camera away from the road for a while; instead the camera is carried back, and sees what it saw before.
  const bool isSetBack = mode.rotateCamera() && dot(heading, _target->forward().xz()) < 0;
  // A step of no length has no heading to turn to, so the rotation stays.
  if (mode.rotateCamera() && heading != Vector2::zero() && !isSetBack) {
    _target->setRotation(nlerp(_target->rotation(), Quaternion::lookRotation(Exts::withY(heading, 0)), quickEase));
  }
  _target->setPosition(Exts::withY(point, mode.getVerticalOffset()));
  if (isSetBack && !mode.cameraPosOverride()) _camera->setPosition(_camera->position() + _target->position() - from);
}

void RoadFollower::pullFollowers(const IGameControlData::Init& mode) const {
  if (!mode.cameraPosOverride()) ease(_camera, _cameraFollow, mode.horizontalOffsetForCamera(), cameraEase);
  const auto mainObj = mode.mainObjTr();
  ease(mainObj, _mainObjFollow, mode.horizontalOffset().value(), quickEase);
}

}  // namespace brisk
