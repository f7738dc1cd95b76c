#pragma once

#include "Engine/Render/Mesh.h"

namespace brisk {

struct SkyColors {
  Color top;
  Color horizon;
  /// Transparent for a clear sky.
  Color clouds;

  bool operator==(const SkyColors&) const = default;
};

/// The half of a unit sphere above the horizon with flat clouds on it, to be drawn around the eye without depth.
Mesh makeSkyDome(const SkyColors& colors);

}  // namespace brisk
