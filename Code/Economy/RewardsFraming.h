#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Moves and shrinks its object, so that the cards under it are in the middle of its rect and all inside it, however
/// many there are. The cards are anchored to that middle.
class RewardsFraming final : public Component {
 public:
  void onLateFrame() override;

 private:
  /// Stays free on every side.
  float _margin = 16;
  /// The share of the way that is left after a second.
  float _lag = 1e-5F;
  AUTHORED_FIELDS(_margin, _lag);

  bool _wasEmpty = true;
};

}  // namespace brisk
