/*
 * Moves the farm camera by the pointer's travel since the previous frame, for as long as the
 * pointer is held.
 */
#include "Code/Economy/AutoGenCurrencyFarmDatas.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Input.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

void AutoGenCurrencyFarmDatas::update(Handle<SceneObject> camTr) {
  const Pointer pointer = Input::primary();
  if (pointer.pressed) _dragOrigin = Some::a(pointer.position);
  // Not `released`: that frame is missed when the release is the tap that closes the screen.
  if (!pointer.held) _dragOrigin = None;
  if (!_dragOrigin) return;

  const Vector2 drag = _invertDrag ? pointer.position - *_dragOrigin : *_dragOrigin - pointer.position;
  const Vector2 step = drag * _dragSpeed * Clock::deltaTime();
  // Only the camera's yaw turns the step, so a tilted camera still moves level with the ground. At
  // yaw 90, a step of (0, 1) moves it along +x.
  Vector3 position = camTr->position() + Quaternion::euler(0, camTr->eulerAngles().y, 0) * Vector3(step.x, 0, step.y);
  if (_useBoundaries) {
    position.x = math::clamp(position.x, _minX, _maxX);
    position.z = math::clamp(position.z, _minZ, _maxZ);
  }
  camTr->setPosition(position);
  _dragOrigin = Some::a(pointer.position);
}

}  // namespace brisk
