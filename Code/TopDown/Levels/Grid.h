#pragma once

#include <array>

#include "Engine/Core/Vector2Int.h"

/// Where a level's cells lie in the scene. A point is (x, z) on the ground; row 0 begins at z = 0.
namespace brisk::topdown::grid {

inline constexpr int width = 13;
inline constexpr float halfWidth = 6.5F;
/// In the order in which the path search tries them.
inline constexpr std::array<Vector2Int, 4> sides{Vector2Int::left(), Vector2Int::down(), Vector2Int::up(),
                                                 Vector2Int::right()};

constexpr int indexOf(Vector2Int cell) { return cell.x + width * cell.y; }
constexpr Vector2Int cellAt(int index) { return {index % width, index / width}; }
inline Vector2Int cellOf(Vector2 point) { return Vector2Int::floor({point.x + halfWidth, point.y}); }
constexpr Vector2 centerOf(Vector2Int cell) { return cell.toVector2() + Vector2(0.5F - halfWidth, 0.5F); }

}  // namespace brisk::topdown::grid
