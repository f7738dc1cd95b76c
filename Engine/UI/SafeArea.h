#pragma once

#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Anchors its rectangle to the part of the screen that no notch covers. Its parent must cover the whole screen.
class SafeArea final : public UiComponent {
 public:
  void onAttached() override;
  void onEnabled() override { fit(); }
  void onLateFrame() override { fit(); }

 private:
  void fit();
};

}  // namespace brisk
