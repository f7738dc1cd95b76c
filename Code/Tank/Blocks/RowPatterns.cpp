/*
 * Builds rows of blocks from two lists: ranges of seconds, which say how strong the blocks are,
 * and places, which say where they stand. `deal` draws one value from each range, shuffles them
 * and hands them out, so a pattern keeps its shape and its mix of strengths while the weak spots
 * move. Strength stays in seconds here; RowSpawner turns it into hit points.
 */
#include "Code/Tank/Blocks/RowPatterns.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Engine/Core/Random.h"

namespace brisk::tank {
namespace {

struct Seconds {
  float from;
  float to;
};
using Numbers = std::vector<Seconds>;
using Places = std::vector<Vector2>;

constexpr float beltSpeed = 0.5f;

RowPattern deal(const Numbers& numbers, const Places& places) {
  std::vector<float> drawn;
  for (const Seconds range : numbers) drawn.push_back(Random::range(range.from, range.to));
  RowPattern row;
  for (const float seconds : drawn) row.mostSeconds = std::max(row.mostSeconds, seconds);
  Exts::randomSort(drawn);
  // Needs at least as many numbers as places, or `at` throws. Surplus numbers are dropped, and the
  // shuffle decides which.
  for (std::size_t i = 0; i < places.size(); ++i) row.cells.push_back({places[i], drawn.at(i)});
  return row;
}

/// Column by column, from its near left corner.
Places grid(Vector2 corner, int columns, int rows) {
  Places places;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) places.push_back(corner + Vector2(static_cast<float>(x), static_cast<float>(y)));
  }
  return places;
}

RowPattern wall() {
  // Five abreast, at x from -2 to 2. Two take over two seconds and three at most half a second, so
  // there is a quick way through somewhere.
  return deal({{0.1f, 0.2f}, {0.1f, 0.2f}, {2.1f, 3.2f}, {2.1f, 3.2f}, {0.3f, 0.5f}}, grid({-2, 0}, 5, 1));
}

RowPattern buttressedWall() {
  return deal({{0.05f, 0.22f}, {0.11f, 0.39f}, {2.1f, 4.2f}, {2.1f, 3.2f}, {0.3f, 0.5f}, {0.7f, 0.8f}, {0.3f, 0.5f}},
              {{-2, 0}, {-1, 0}, {-1, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 0}});
}

RowPattern wedge() {
  return deal({{0.1f, 0.35f}, {0.1f, 0.7f}, {2.1f, 3.2f}, {2.1f, 3.2f}, {0.3f, 0.5f}},
              {{-2, 1}, {-1, 0}, {0, -1}, {1, 0}, {2, 1}});
}

RowPattern conveyor(float roadWidth) {
  // Fifteen numbers, for the 2 * 7.5 cells of the widest road. On a road 7 wide there are 14 cells
  // in a wrapping range of 18, which leaves a gap in the belt to pass through.
  const Numbers numbers{{0.1f, 0.5f},  {0.1f, 0.6f}, {2.1f, 3.2f}, {2.1f, 3.2f}, {0.3f, 0.5f},
                        {0.1f, 0.35f}, {0.1f, 0.4f}, {2.1f, 3.2f}, {2.1f, 1.2f}, {0.3f, 0.5f},
                        {1.1f, 1.2f},  {0.1f, 0.2f}, {2.1f, 3.2f}, {2.1f, 3.2f}, {0.3f, 0.6f}};
  RowPattern row = deal(numbers, grid({0, 0}, math::ceilToInt(2 * roadWidth), 1));
  row.conveyorSpeed = Random::value() > 0.5f ? beltSpeed : -beltSpeed;
  return row;
}

RowPattern slant(float firstX, float rise) {
  // With `firstX` -3 and `rise` 0.25 the cells are (-3, 0), (-2, 0.25), (-1, 0.5) and (0, 0.75); a
  // negative rise slants towards the tank.
  return deal({{1.1f, 2.2f}, {1.1f, 3.2f}, {2.1f, 4.2f}, {2.1f, 4.2f}},
              {{firstX, 0}, {firstX + 1, rise}, {firstX + 2, 2 * rise}, {firstX + 3, 3 * rise}});
}

RowPattern rubble(float roadWidth) {
  const int columns = 2 * math::toInt(roadWidth);
  const auto count = static_cast<std::size_t>(Random::range(columns, math::toInt(4 * roadWidth)));
  std::array<Places, 3> byLot;
  for (const Vector2 place : grid({0.5f - roadWidth / 2, 0}, columns, 2)) {
    // Spreading the places over three random lots and joining these mixes their order, so that the
    // cut below leaves gaps in random spots. On a road 7 wide it keeps 14 to 27 of 28 places.
    byLot.at(static_cast<std::size_t>(Random::range(0, static_cast<int>(byLot.size())))).push_back(place);
  }
  Places places;
  for (const Places& lot : byLot) places.insert(places.end(), lot.begin(), lot.end());
  // On a road of fractional width `count` can exceed the places, and `resize` would then add
  // blocks at the origin.
  places.resize(std::min(count, places.size()));
  return deal(Numbers(count, {0.25f, 1.1f}), places);
}

RowPattern bunker(float centerX) {
  const Numbers numbers{{1.1f, 2.2f}, {1.1f, 3.2f}, {2.1f, 4.2f}, {2.1f, 4.2f}, {1.1f, 2.2f},
                        {1.1f, 3.2f}, {2.1f, 4.2f}, {2.1f, 4.2f}, {2.1f, 4.2f}};
  return deal(numbers, grid({centerX - 1, -1}, 3, 3));
}

RowPattern denseField() {
  const Places places = grid({-2, -2}, 5, 5);
  return deal(Numbers(places.size(), {0.1f, 0.4f}), places);
}

}  // namespace

RowPattern rollRowPattern(int index, float roadWidth) {
  // The dense field must keep the last index, because RowSpawner replaces that index with the wall
  // in the first match.
  switch (index) {
    case 0:
      return wall();
    case 1:
      return buttressedWall();
    case 2:
      return wedge();
    case 3:
      return conveyor(roadWidth);
    case 4:
      return slant(-roadWidth / 2 - 1, -0.25f);
    case 5:
      return slant(-roadWidth / 2 + 0.5f, 0.25f);
    case 6:
      return rubble(roadWidth);
    case 7:
      return bunker(0.5f);
    case 8:
      return bunker(-0.5f);
    case 9:
      return denseField();
    default:
      throw std::out_of_range("There is no such row pattern");
  }
}

}  // namespace brisk::tank
