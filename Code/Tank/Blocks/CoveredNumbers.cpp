#include "Code/Tank/Blocks/CoveredNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brisk::tank {
namespace {

/// World units, under a block's depth of 1: a block that stands behind another stands at least that far back, while
/// the blocks of one row are staggered by less.
constexpr float sameRow = 0.9f;

/// Of a number's width and of its height: what a nearer block of another column grazes is less, while one that stands
/// in front of it covers more of both. In one column any overlap hides it, so that no tower shows across a gap.
constexpr float coveredShareAcross = 0.25f;

bool besideEachOther(const ShownBlock& a, const ShownBlock& b) {
  return std::abs(a.position.y - b.position.y) < sameRow && std::abs(a.position.z - b.position.z) < sameRow;
}

bool inOneColumn(const ShownBlock& a, const ShownBlock& b) { return std::abs(a.position.x - b.position.x) < sameRow; }

bool hides(const Rect& nearer, const Rect& number, float share) {
  const Rect covered = number.intersection(nearer);
  return covered.width > number.width * share && covered.height > number.height * share;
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
          const float share = inOneColumn(near, far) ? 0 : coveredShareAcross;
          return hides(near.body, far.number, share) || hides(near.number, far.number, share);
        });
  }
  return covered;
}

}  // namespace brisk::tank
