#pragma once

// A component hears the pointer by inheriting these interfaces. An event starts at the topmost graphic under the
// pointer and goes to the first enabled handler of its kind on the way up the hierarchy. A handler may destroy or
// deactivate anything, itself included. Only fingers and the left mouse button make events.

#include "Engine/Core/Vector2.h"

namespace brisk {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
};

class PressHandler {
 public:
  virtual void onPointerDown(const PointerEvent& event) = 0;
  /// Follows every down while the component exists: at the release, when a drag takes the pointer elsewhere, or when
  /// the component has been deactivated meanwhile.
  virtual void onPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

/// Unlike the other events, these go to every handler on the way up. A finger exits when it is lifted.
class HoverHandler {
 public:
  virtual void onPointerEnter(const PointerEvent& event) = 0;
  virtual void onPointerExit(const PointerEvent& event) = 0;

 protected:
  ~HoverHandler() = default;
};

class ClickHandler {
 public:
  /// The pointer went down and up over this handler, and no other object's drag took it in between.
  virtual void onPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A drag begins with the first move if the handler also got the press, and otherwise after a few units.
class DragHandler {
 public:
  /// The pointer went down where a drag would come to this handler.
  virtual void onDragPossible(const PointerEvent& /*event*/) {}
  virtual void onBeginDrag(const PointerEvent& /*event*/) {}
  virtual void onDrag(const PointerEvent& event) = 0;
  /// Follows every beginning while the component exists.
  virtual void onEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  /// Positive is away from the player.
  virtual void onWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// Marks a component as a control that the player presses, for `UiQuery::visibleButtons`.
class Pressable {
 public:
  /// False while it refuses presses.
  virtual bool isEnabled() const { return true; }

 protected:
  ~Pressable() = default;
};

}  // namespace brisk
