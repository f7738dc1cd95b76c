#pragma once

#include "Engine/Scene/Handle.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

class TextLabel;

/// Asks a layout for the width that a label inside its object needs on one line at its smallest size
/// (`TextLabel::smallestSize`), plus a margin. So a tab or a button grows for a long word before its text falls below a
/// legible size.
class TextRoom final : public UiComponent, public LayoutElement {
 public:
  LayoutSizes layoutSizes(Axis axis) override;
  int layoutPriority() const override { return 1; }

  void onEnabled() override;

 private:
  Handle<TextLabel> _label;
  /// The width around the label's own rect, in units.
  float _margin = 0;
  AUTHORED_FIELDS(_label, _margin);
};

}  // namespace brisk
