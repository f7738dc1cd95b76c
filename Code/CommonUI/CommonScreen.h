#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class CommonUIContext;

/// One part of the common UI: its authored widgets, and the code that ties them to the game.
class CommonScreen : public Component {
 public:
  /// Called once, usually while the screen is hidden. The context's tracker ends before the screen does, so what is
  /// subscribed under it may capture `this`.
  virtual void setup(const CommonUIContext& context) = 0;
};

}  // namespace brisk
