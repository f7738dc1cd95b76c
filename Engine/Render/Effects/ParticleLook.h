#pragma once

#include "Engine/Render/Sprites/DrawList.h"

namespace brisk {

/// The white pictures that particles have without a sprite.
enum class ParticleLook {
  /// Soft and round: glows, flashes, sparks.
  Dot,
  /// A ball lit from above: smoke, dust, fire.
  Puff,
  /// With rounded corners: confetti, chips.
  Square,
  /// Four-pointed: sparkles.
  Star,
  /// Shock waves.
  Ring,
};

/// Paints the picture into the shared atlas when it is first asked for.
TextureRegion regionOf(ParticleLook look);

}  // namespace brisk
