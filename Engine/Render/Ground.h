#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Camera;
class MeshPasses;

/// Level ground without an end, just below its object. Its pattern is fixed in the world, so it shows movement.
class Ground : public Component {
 public:
  enum class Pattern { Patches, Checker, Stripes };

  void addTo(MeshPasses& passes, float reach) const;
  /// The share of the screen, from its bottom, in which the ground is sure to hide whatever lies behind the scene.
  float coveredShare(const Camera& camera) const;

  void onEnabled() override;
  void onDisabled() override;

 private:
  Color _color{0.53f, 0.84f, 0.35f};
  Color _patternColor{0.48f, 0.8f, 0.33f};
  Pattern _pattern = Pattern::Patches;
  /// Of a patch, a square or a stripe.
  float _patternSize = 4;
  AUTHORED_FIELDS(_color, _patternColor, _pattern, nonZero(_patternSize));
};

}  // namespace brisk
