#include "Code/Tank/Blocks/CoveredNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brisk::tank {
namespace {

/// World units, under a block's depth of 1: a block that stands behind another stands at least that far back, while
/// the blocks of one row are staggered by less.
constexpr float sameRow = 0.9f;

bool besideEachOther(const ShownBlock& a, const ShownBlock& b) {
  return std::abs(a.position.y - b.position.y) < sameRow && std::abs(a.position.z - b.position.z) < sameRow;
}

}  // namespace

std::vector<bool> coveredNumbers(const std::vector<ShownBlock>& blocks) {
  std::vector<std::size_t> nearestFirst(blocks.size());
  std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
  std::stable_sort(nearestFirst.begin(), nearestFirst.end(),
                   [&](std::size_t a, std::size_t b) { return blocks[a].distance < blocks[b].distance; });

  std::vector<bool> covered(blocks.size(), false);
  for (std::size_t i = 0; i < nearestFirst.size(); ++i) {
    const ShownBlock& far = blocks[nearestFirst[i]];
    covered[nearestFirst[i]] =
        std::any_of(nearestFirst.begin(), nearestFirst.begin() + static_cast<long>(i), [&](std::size_t nearer) {
          const ShownBlock& near = blocks[nearer];
          if (besideEachOther(near, far)) return false;
          return far.number.overlaps(near.body) || far.number.overlaps(near.number);
        });
  }
  return covered;
}

}  // namespace brisk::tank
