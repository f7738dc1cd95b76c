#pragma once

#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Overrides what its object asks of a layout, or takes the object out of it. A negative number overrides nothing.
class LayoutItem final : public UiComponent, public LayoutElement {
 public:
  bool isIgnored() const { return _ignored && isActiveAndEnabled(); }

  LayoutSizes layoutSizes(Axis axis) override;
  int layoutPriority() const override { return 1; }

  void onEnabled() override;
  void onDisabled() override;

 private:
  Vector2 _min{-1, -1};
  Vector2 _preferred{-1, -1};
  Vector2 _flexible{-1, -1};
  bool _ignored = false;
  AUTHORED_FIELDS(_min, _preferred, _flexible, _ignored);
};

}  // namespace brisk
