#pragma once

#include <optional>

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

namespace quantities {
/// How far a stick's handle may move from its base, in the canvas's units. Under one the handle hardly leaves the base
/// that it shows the drag against; beyond the canvas's designed width of 360 no drag across the screen tilts the stick
/// fully, and far beyond, every drag gives an input of almost nothing.
struct StickReach {
  static constexpr double least = 1;
  static constexpr double most = 360;
  static constexpr const char* unit = "canvas units";
};
}  // namespace quantities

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
  AUTHORED_FIELDS(_joystickBase, _joystickHandle, quantity<quantities::StickReach>(_maxDistance), _hideWhenNotUsed);

  /// The finger that pressed last, while it is down.
  std::optional<int> _steeringPointer;
  Vector2 _basePosition;
  Vector2 _inputVector;
};

}  // namespace brisk
