#pragma once

#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// Gives its rectangle the proportions of the sprite that the image beside it shows; without one, those of a square.
class AspectRatioFitterForImage final : public UiComponent, public LayoutElement, public LayoutController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  AspectMode aspectMode() const { return _aspectMode; }
  /// Fits at once. Call it after changing the sprite.
  void SetDirty() { UpdateRect(); }

  void calculateLayoutInput(Axis /*axis*/) override { UpdateRect(); }
  LayoutSizes layoutSizes(Axis axis) override;
  void applyLayout(Axis axis) override;

  void onEnabled() override { UpdateRect(); }
  void onDisabled() override;
  void onFrame() override;
  void onRectSizeChanged() override { UpdateRect(); }

 private:
  float aspectRatio() const;
  void UpdateRect();
  void fitToParent(float ratio);

  AspectMode _aspectMode = AspectMode::None;
  AUTHORED_FIELDS(_aspectMode);

  bool _delayedSetDirty = false;
};

}  // namespace brisk
