#pragma once

#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Gives its rectangle the size that the label or the layout on the same object prefers. Inside a row or a
/// column it has that layout do so, within the room there is.
class SizeFitter final : public UiComponent, public LayoutController {
 public:
  bool fits(Axis axis) const { return isActiveAndEnabled() && (axis == Axis::Horizontal ? _width : _height); }

  void applyLayout(Axis axis) override;
  void onEnabled() override;

 private:
  bool _width = false;
  bool _height = false;
  /// Instead of the preferred size: its parent's, or the least that its layout needs where that is more. So the
  /// content of a scroll view fills the view, and scrolls only once its children cannot be narrowed any further.
  bool _fillParent = false;
  AUTHORED_FIELDS(_width, _height, _fillParent);
};

}  // namespace brisk
