#pragma once

#include <optional>

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// A stick that appears wherever the player presses its object.
class Joystick final : public UiComponent, public PressHandler, public DragHandler {
 public:
  /// No longer than 1, and zero while it is not pressed.
  Vector2 inputVector() const { return _inputVector; }
  /// The same on the ground: up on the screen is +z.
  Vector3 getInput3D() const { return {_inputVector.x, 0, _inputVector.y}; }
  void setJoystickVisibility(bool visible) const;

  void onPointerDown(const PointerEvent& pointer) override;
  void onDrag(const PointerEvent& pointer) override;
  void onPointerUp(const PointerEvent& pointer) override;

  void onStarted() override;
  void onDisabled() override;

 private:
  UiRect& canvasRect() const;
  void place(Handle<UiRect> part, Vector2 onCanvas) const;
  void release();

  Handle<UiRect> _joystickBase;
  Handle<UiRect> _joystickHandle;
  /// How far the handle goes, in the canvas's units.
  float _maxDistance = 100;
  bool _hideWhenNotUsed = true;
  AUTHORED_FIELDS(_joystickBase, _joystickHandle, nonZero(_maxDistance), _hideWhenNotUsed);

  /// The finger that pressed last, while it is down.
  std::optional<int> _steeringPointer;
  Vector2 _basePosition;
  Vector2 _inputVector;
};

}  // namespace brisk
