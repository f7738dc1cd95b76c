#pragma once

#include <cstdint>
#include <limits>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Engine/Core/Vector2Int.h"

namespace brisk::RNG {

/// A block of grid cells. The width or height may be negative.
struct RectInt {
  int xMin = 0;
  int yMin = 0;
  int width = 0;
  int height = 0;
};

/// A generator (xorshift64*) as an immutable value. Each draw writes the following state to `newState`; pass the
/// state itself to advance it in place. Upper bounds are excluded.
class State {
 public:
  constexpr explicit State(std::uint64_t seed) : _seed(seed) {}

  std::uint64_t seed() const { return _seed; }

  std::uint64_t nextULong(State& newState) const;
  bool nextBool(State& newState) const;
  /// An empty span answers `min` and does not advance.
  int nextInt(State& newState, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
  Vector2Int nextVector2Int(State& newState, int minX, int maxX, int minY, int maxY) const;
  Vector2Int nextPos(RectInt rect, State& newState) const;

  /// Throws `std::out_of_range` for an empty list.
  template <class List>
  ElementOf<const List> pickNext(const List& list, State& newState, int& index) const {
    index = nextInt(newState, 0, detail::countOf(list));
    return detail::elementAt(list, index);
  }

  template <class List>
  ElementOf<const List> pickNext(const List& list, State& newState) const {
    int index = 0;
    return pickNext(list, newState, index);
  }

  bool operator==(const State&) const = default;

 private:
  std::uint64_t _seed;
};

}  // namespace brisk::RNG
