#pragma once

#include "Engine/UI/UiRect.h"

namespace brisk {

/// What an object asks of a layout along one axis. A negative number leaves that point to the others.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  /// Its weight when spare room is shared out.
  float flexible = -1;
};

/// A component that tells layouts how large its object wants to be.
class LayoutElement {
 public:
  /// Called once per axis in a rebuild, children before parents, before `layoutSizes` is asked.
  virtual void calculateLayoutInput(Axis /*axis*/) {}
  /// Widths are settled before heights are asked.
  virtual LayoutSizes layoutSizes(Axis axis) = 0;
  /// Among the elements of one object the highest priority decides, and among equals the largest number.
  virtual int layoutPriority() const { return 0; }

 protected:
  ~LayoutElement() = default;
};

/// A component that writes rectangles in a rebuild: its own, unless it is a `LayoutGroup`.
class LayoutController {
 public:
  /// Called once per axis, parents before children, and on one object before its group.
  virtual void applyLayout(Axis axis) = 0;

 protected:
  ~LayoutController() = default;
};

}  // namespace brisk
