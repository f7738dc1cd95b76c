#pragma once

#include <vector>

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class DamageNumberVisual;

/// Keeps damage numbers from covering each other on the screen, whatever the camera's tilt: once the numbers have
/// moved for the frame, each one is lifted above the older ones that its text would cover. A number keeps its lift
/// for the rest of its rise, so that it never drops back onto another.
class DamageNumbersApart final : public Component {
 public:
  /// From now until it goes inactive, `number` rises from `position`, where it was placed.
  void add(Handle<DamageNumberVisual> number, Vector3 position);

  void onLateFrame() override;

 private:
  struct Shown {
    Handle<DamageNumberVisual> number;
    Vector3 placed;
    /// In world units, upward.
    float lift = 0;
  };

  /// Oldest first.
  std::vector<Shown> _shown;
};

}  // namespace brisk
