#pragma once

#include <vector>

#include "Engine/Core/Vector2.h"

namespace brisk::tank {

/// The last one is the dense field, which a player's first run goes without.
constexpr int rowPatternCount = 10;
/// The conveyor has no numbers for a wider road.
constexpr float widestRoad = 7.5f;

/// One row of blocks, before it has a place and a strength.
struct RowPattern {
  struct Cell {
    /// Across the road from its centre, and along it from the row's line.
    Vector2 position;
    /// How long the tank is expected to need for it.
    float seconds = 0;
  };

  std::vector<Cell> cells;
  /// Of all the numbers drawn, also those that found no cell.
  float mostSeconds = 0;
  /// Units a second to the right; 0 for a row without a belt.
  float conveyorSpeed = 0;
};

/// Draws the numbers of a pattern and deals them to its cells at random.
RowPattern rollRowPattern(int index, float roadWidth);

}  // namespace brisk::tank
