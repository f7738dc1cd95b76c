/*
 * Turns a drag into a vector by measuring the pointer against the point where it was pressed, in
 * the canvas's local space. A press sets the base and the steering pointer, drags move the handle,
 * and release() undoes the press when that pointer lifts or the component is disabled.
 */
#include "Code/Lib/UI/Widgets/Joystick.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Canvas.h"

namespace brisk {

REGISTER_KIND(Component, Joystick);

void Joystick::setJoystickVisibility(bool visible) const {
  _joystickBase->owner().setActive(visible);
  _joystickHandle->owner().setActive(visible);
}

void Joystick::onPointerDown(const PointerEvent& pointer) {
  // A second finger takes the stick over; drags and the lift of the first are then ignored.
  _steeringPointer = pointer.pointerId;
  _inputVector = Vector2::zero();
  _basePosition = canvasRect().screenPointToLocal(pointer.position);
  place(_joystickBase, _basePosition);
  place(_joystickHandle, _basePosition);
  if (_hideWhenNotUsed) setJoystickVisibility(true);
}

void Joystick::onDrag(const PointerEvent& pointer) {
  if (_steeringPointer != pointer.pointerId) return;
  const Vector2 offset =
      clampMagnitude(canvasRect().screenPointToLocal(pointer.position) - _basePosition, _maxDistance);
  place(_joystickHandle, _basePosition + offset);
  // With _maxDistance 100, a drag of 50 to the right gives (0.5, 0), and one of 300 is clamped to
  // (1, 0).
  _inputVector = offset / _maxDistance;
}

void Joystick::onPointerUp(const PointerEvent& pointer) {
  if (_steeringPointer == pointer.pointerId) release();
}

void Joystick::onStarted() {
  // A press that came before the start keeps the stick visible.
  if (_hideWhenNotUsed && !_steeringPointer) setJoystickVisibility(false);
}

void Joystick::onDisabled() {
  if (_steeringPointer) release();
}

UiRect& Joystick::canvasRect() const { return owner().componentInParents<Canvas>()->uiRect(); }

void Joystick::place(Handle<UiRect> part, Vector2 onCanvas) const {
  part->owner().setPosition(canvasRect().owner().transformPoint(Vector3(onCanvas)));
}

void Joystick::release() {
  _steeringPointer.reset();
  _inputVector = Vector2::zero();
  place(_joystickHandle, _basePosition);
  if (_hideWhenNotUsed) setJoystickVisibility(false);
}

}  // namespace brisk
