#pragma once

#include <limits>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Lifts each active child above those lower down that it would cover, after they have taken their places for the
/// frame: bars that follow units standing close together then stack up instead of hiding each other. A child takes up
/// its own rectangle and those of its children. A child rises no further than `_mostLift`, so that a crowd does not
/// build a ladder far above its units; the lower ones, nearer the camera, are then drawn over those behind.
class KeepsChildrenApart final : public Component {
 public:
  void onLateFrame() override;

 private:
  /// In the canvas's units, between two children that it lifted apart, and the most that it lifts one.
  float _spacing = 1;
  float _mostLift = std::numeric_limits<float>::infinity();
  AUTHORED_FIELDS(_spacing, _mostLift);
};

}  // namespace brisk
