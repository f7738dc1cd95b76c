#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Lifts each active child above those lower down that it would cover, after they have taken their places for the
/// frame: bars that follow units standing close together then stack up instead of hiding each other. A child takes up
/// its own rectangle and those of its children.
class KeepsChildrenApart final : public Component {
 public:
  void onLateFrame() override;

 private:
  /// In the canvas's units, between two children that it lifted apart.
  float _spacing = 1;
  AUTHORED_FIELDS(_spacing);
};

}  // namespace brisk
