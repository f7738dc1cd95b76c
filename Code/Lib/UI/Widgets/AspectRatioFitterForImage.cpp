/*
 * Derives a rectangle's size from the width-to-height ratio of a sprite, either one axis from the
 * other or both against the parent. Enabling, a size change, SetDirty and the layout's input pass
 * fit it at once through UpdateRect. In play, applyLayout only raises a flag, which the next
 * onFrame clears as it fits.
 */
#include "Code/Lib/UI/Widgets/AspectRatioFitterForImage.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/UiLayout.h"

namespace brisk {

REGISTER_KIND(Component, AspectRatioFitterForImage);

LayoutSizes AspectRatioFitterForImage::layoutSizes(Axis axis) {
  const float size = uiRect().size()[indexOf(axis)];
  return {.min = size, .preferred = size};
}

void AspectRatioFitterForImage::applyLayout(Axis /*axis*/) {
  _delayedSetDirty = true;
  if (!Runtime::isPlaying()) UpdateRect();
}

void AspectRatioFitterForImage::onDisabled() { UiLayout::markForRebuild(uiRect()); }

void AspectRatioFitterForImage::onFrame() {
  if (std::exchange(_delayedSetDirty, false)) UpdateRect();
}

float AspectRatioFitterForImage::aspectRatio() const {
  const Image* image = owner().findComponent<Image>();
  if (!image || !image->sprite()) return 1;
  const Vector2 size = image->sprite()->size();
  return size.x / size.y;
}

void AspectRatioFitterForImage::UpdateRect() {
  if (!isActiveAndEnabled()) return;
  UiRect& rect = uiRect();
  switch (_aspectMode) {
    case AspectMode::None:
      break;
    case AspectMode::WidthControlsHeight:
      // A 200 by 100 sprite has the ratio 2, so a width of 300 gives a height of 150.
      rect.setSizeAlong(Axis::Vertical, rect.size().x / aspectRatio());
      break;
    case AspectMode::HeightControlsWidth:
      rect.setSizeAlong(Axis::Horizontal, aspectRatio() * rect.size().y);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
      fitToParent(aspectRatio());
      break;
  }
}

void AspectRatioFitterForImage::fitToParent(float ratio) {
  UiRect& rect = uiRect();
  const Vector2 parent = rect.parentRect() ? rect.parentRect()->size() : Vector2::zero();
  const bool parentIsWider = ratio * parent.y < parent.x;
  const bool keepsHeight = (_aspectMode == AspectMode::FitInParent) == parentIsWider;
  // The anchors fill the parent, so this size is a difference from the parent's. With ratio 2 in a
  // 400 by 100 parent, FitInParent passes (-200, 0) and ends at 200 by 100, while EnvelopeParent
  // passes (0, 100) and ends at 400 by 200.
  rect.setPlacement(UiAnchor::fill(), Vector2::zero(),
                    keepsHeight ? Vector2(ratio * parent.y - parent.x, 0) : Vector2(0, parent.x / ratio - parent.y));
}

}  // namespace brisk
