#pragma once

#include "Engine/Scene/Component.h"

namespace brisk {

/// Keeps its object facing the world's axes while the parent turns.
class KeepRotationAsIdentity final : public Component {
 public:
  void onStarted() override { onFrame(); }
  void onFrame() override;
};

}  // namespace brisk
