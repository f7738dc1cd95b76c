#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Stands a square picture on the main camera's horizon, large enough to cover the sky. Its parent must cover the whole
/// screen.
class HorizonBackdrop final : public UiComponent {
 public:
  void onEnabled() override { fit(); }
  void onLateFrame() override { fit(); }

 private:
  void fit();
  void check(ContentCheck& check) const;

  /// Where the picture has its own horizon, as a share of its height from the bottom.
  float _horizon = 0.2f;
  /// Above 1, the picture's rim stays off the screen.
  float _overscan = 1;
  AUTHORED_FIELDS(_horizon, _overscan);
};

}  // namespace brisk
