/*
 * Turns a coverage bitmap into distances to the shape's edge, in pixels, positive inside. Pixels
 * at the edge first estimate their own way to it; a sweep through the rows in each direction then
 * spreads these ways to all the others, and the coverage gives the sign.
 */
#include "Engine/Render/Text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace brisk {
namespace {

/// The way from a pixel's centre to the nearest point of the shape's edge found so far.
struct Reach {
  // Far longer than real distances, so that a way from a seeded pixel replaces it. It must stay
  // finite, since sweeps add to it.
  float x = 1e4f;
  float y = 1e4f;

  float squared() const { return x * x + y * y; }
};

/// Finds the edge within the pixels that it crosses, then hands those points from neighbour to neighbour.
class EdgeMap {
 public:
  EdgeMap(std::span<const std::uint8_t> coverage, int width)
      : _coverage(coverage),
        _width(width),
        _height(static_cast<int>(coverage.size()) / width),
        _reaches(static_cast<std::size_t>(_width + 2) * (_height + 2)) {
    for (int y = 0; y < _height; ++y) {
      for (int x = 0; x < _width; ++x) seed(x, y);
    }
    // Each sweep takes from the row that it has just finished, so one pass carries an edge across
    // the whole height, and the second does the same in the other direction.
    for (int y = 0; y < _height; ++y) sweepRow(y, -1);
    for (int y = _height - 1; y >= 0; --y) sweepRow(y, 1);
  }

  float signedDistance(int x, int y) {
    float distance = std::sqrt(reach(x, y).squared());
    return covered(x, y) >= 0.5f ? distance : -distance;
  }

 private:
  float covered(int x, int y) const {
    bool inside = x >= 0 && y >= 0 && x < _width && y < _height;
    // Outside the bitmap counts as empty, so a shape that touches the border has an edge there.
    return inside ? static_cast<float>(_coverage[y * _width + x]) / 255 : 0;
  }

  /// Has a margin of one pixel, so that sweeps need no bounds checks.
  Reach& reach(int x, int y) { return _reaches[(y + 1) * (_width + 2) + x + 1]; }

  void seed(int x, int y) {
    float share = covered(x, y);
    if (share == 0) return;
    // The product is 0 as soon as one of the four neighbours is empty. Other full pixels are left
    // to the sweeps.
    bool besideNothing = covered(x - 1, y) * covered(x + 1, y) * covered(x, y - 1) * covered(x, y + 1) == 0;
    if (share == 1 && !besideNothing) return;

    auto column = [&](int at) { return covered(at, y - 1) + 2 * covered(at, y) + covered(at, y + 1); };
    auto row = [&](int at) { return covered(x - 1, at) + 2 * covered(x, at) + covered(x + 1, at); };
    // Points towards more coverage, across the edge.
    Reach inward{column(x + 1) - column(x - 1), row(y + 1) - row(y - 1)};
    // Half coverage means that the edge runs through the centre. At 0.25 it lies a quarter pixel
    // inward, at 1 half a pixel outward. The lower bound avoids dividing by 0 for a lone pixel,
    // whose neighbours cancel out.
    float step = (0.5f - share) / std::max(std::sqrt(inward.squared()), 1e-6f);
    reach(x, y) = {inward.x * step, inward.y * step};
  }

  static void offer(Reach& own, Reach neighbour, float dx, float dy) {
    // The neighbour's way, preceded by the step to that neighbour: (-0.25, 0) at the left one
    // becomes (-1.25, 0) here.
    Reach offered{neighbour.x + dx, neighbour.y + dy};
    if (offered.squared() < own.squared()) own = offered;
  }

  void sweepRow(int y, int towardFinishedRow) {
    Reach* row = &reach(0, y);
    const Reach* finished = &reach(0, y + towardFinishedRow);
    auto dy = static_cast<float>(towardFinishedRow);
    for (int x = 0; x < _width; ++x) {
      Reach best = row[x];
      offer(best, finished[x], 0, dy);
      offer(best, finished[x - 1], -1, dy);
      offer(best, finished[x + 1], 1, dy);
      // The left neighbour is already updated, so a way travels along the whole row; the loop
      // below carries ways back from the right.
      offer(best, row[x - 1], -1, 0);
      row[x] = best;
    }
    for (int x = _width - 1; x >= 0; --x) offer(row[x], row[x + 1], 1, 0);
  }

  std::span<const std::uint8_t> _coverage;
  int _width;
  int _height;
  std::vector<Reach> _reaches;
};

}  // namespace

// `coverage` must hold whole rows, and `width` must be above 0 as the height is found by dividing
// by it. The result is in the same order as the pixels, and empty for an empty bitmap.
std::vector<float> signedDistances(std::span<const std::uint8_t> coverage, int width) {
  EdgeMap edges(coverage, width);
  std::vector<float> distances;
  distances.reserve(coverage.size());
  for (int y = 0; distances.size() < coverage.size(); ++y) {
    for (int x = 0; x < width; ++x) distances.push_back(edges.signedDistance(x, y));
  }
  return distances;
}

}  // namespace brisk
