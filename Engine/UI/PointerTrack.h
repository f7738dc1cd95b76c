#pragma once

#include <vector>

#include "Engine/Scene/Handle.h"
#include "Engine/UI/PointerHandlers.h"

namespace brisk {

class Component;
class SceneObject;
struct Pointer;

/// Follows one finger or the mouse from frame to frame, and turns what it does into calls of pointer handlers.
class PointerTrack {
 public:
  /// Sends this frame's events of every pointer.
  static void updateAll();

  explicit PointerTrack(int pointerId) { _event.pointerId = pointerId; }

 private:
  void update(const Pointer& pointer);
  void letGoOfDeactivated();
  void hover(Handle<SceneObject> target);
  void press(Handle<SceneObject> target);
  void drag();
  void release(Handle<SceneObject> target);
  void endPress();
  void endDrag();

  PointerEvent _event;
  std::vector<Handle<Component>> _hovered;
  Handle<Component> _pressed;
  Handle<Component> _clickable;
  Handle<Component> _draggable;
  bool _dragging = false;
  /// The drag is not the pressed object's own, so the pointer is over nothing until it ends.
  bool _captured = false;
};

}  // namespace brisk
