#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Rect.h"

namespace brisk {

class Canvas;
class Component;
class UiShadow;

/// What a walk can look for; one component may be several.
struct UiRoles {
  bool graphic = false;
  bool drawable = false;
  bool pressable = false;
  bool rect = false;
};

/// What the groups and masks above a component leave of it.
struct UiInheritance {
  float alpha = 1;
  bool blocksPointer = true;
  bool interactable = true;
  /// In screen pixels.
  std::optional<Rect> clip;
};

struct ShownComponent {
  Component* component;
  UiRoles roles;
  UiInheritance inherited;
  /// The enabled shadow on the same object, or null.
  const UiShadow* shadow;
};

/// Appends the enabled components under `canvas` that play one of the `wanted` roles, in drawing order. It never enters
/// a branch that is inactive, faded out, scaled to nothing or a canvas of its own. The pointers last for the frame.
void collectShown(const Canvas& canvas, UiRoles wanted, std::vector<ShownComponent>& shown);

}  // namespace brisk
