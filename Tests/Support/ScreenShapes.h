#pragma once

#include <fmt/core.h>

#include <array>
#include <string>

#include "Engine/Core/Vector2Int.h"

namespace brisk {

/// The game's own shape, the design's, and the narrowest and widest that a phone or a tablet gives it.
inline constexpr std::array<Vector2Int, 4> screenShapes{Vector2Int{540, 960}, Vector2Int{360, 640},
                                                        Vector2Int{450, 1050}, Vector2Int{768, 1024}};

/// A shape as a test's name carries it, such as "540x960".
inline std::string shapeName(Vector2Int shape) { return fmt::format("{}x{}", shape.x, shape.y); }

}  // namespace brisk
