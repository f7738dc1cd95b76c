#pragma once

#include "Engine/Scene/Component.h"

namespace brisk {

/// The ear from which positioned sounds are heard, usually on the camera. Without one they play as if right beside it.
class SoundListener : public Component {
 public:
  /// The one enabled last.
  static Handle<SoundListener> current();

  void onEnabled() override;
  void onDisabled() override;
};

}  // namespace brisk
