#pragma once

#include "Engine/Render/Sprites/ScreenCover.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Keeps the scene's texts, sprites and bars from showing under its rect, while that is seen at all.
class WorldCover final : public UiComponent, public ScreenCover {
 public:
  void onEnabled() override;
  void onDisabled() override;

  std::optional<Rect> coveredRect() const override;
};

}  // namespace brisk
