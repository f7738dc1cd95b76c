/*
 * Each draw takes one xorshift step, and flags, integers and grid cells are derived from its
 * multiplied output. The state written to `newState` is what the next draw must start from.
 */
#include "Code/Lib/Functional/RNG.h"

#include <algorithm>
#include <cstdlib>

namespace brisk::RNG {

std::uint64_t State::nextULong(State& newState) const {
  std::uint64_t next = _seed;
  next ^= next >> 12U;
  next ^= next << 25U;
  next ^= next >> 27U;
  newState = State(next);
  return next * 0x2545F4914F6CDD1DU;
}

bool State::nextBool(State& newState) const { return nextULong(newState) % 2 == 0; }

int State::nextInt(State& newState, int min, int max) const {
  if (max <= min) {
    newState = *this;
    return min;
  }
  const auto bits = static_cast<std::uint32_t>(nextULong(newState));
  const std::int64_t width = std::int64_t{max} - min;
  // A magnitude has 31 bits, too few to reach all of a wider span.
  const bool isWide = width > std::numeric_limits<int>::max();
  // With -5..5 the width is 10, so a magnitude of 23 gives -5 + 3 = -2.
  const std::int64_t draw = isWide ? bits : std::abs(std::int64_t{static_cast<std::int32_t>(bits)});
  return static_cast<int>(min + draw % width);
}

Vector2Int State::nextVector2Int(State& newState, int minX, int maxX, int minY, int maxY) const {
  const int x = nextInt(newState, minX, maxX);
  // Continues from the state that x left, so that y gets a fresh draw.
  const int y = newState.nextInt(newState, minY, maxY);
  return {x, y};
}

Vector2Int State::nextPos(RectInt rect, State& newState) const {
  // Sorting the edges admits negative sizes: xMin 5 with width -3 draws 2 to 4.
  const auto [minX, maxX] = std::minmax({rect.xMin, rect.xMin + rect.width});
  const auto [minY, maxY] = std::minmax({rect.yMin, rect.yMin + rect.height});
  return nextVector2Int(newState, minX, maxX, minY, maxY);
}

}  // namespace brisk::RNG
