#include "Platform/Local/SheetButton.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, SheetButton);

void SheetButton::onPointerDown(const PointerEvent& /*event*/) {
  owner().setLocalScale(Vector3::one() * _pressedScale);
}

void SheetButton::onPointerUp(const PointerEvent& /*event*/) { owner().setLocalScale(Vector3::one()); }

void SheetButton::onPointerClick(const PointerEvent& /*event*/) {
  if (_onClick) _onClick();
}

}  // namespace brisk
