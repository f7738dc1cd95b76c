/*
 * Turns weights into two lookup tables at construction, so that a pick needs no walk. `walk`
 * defines the right answer, and both tables are filled from it.
 */
#include "Code/Merge/Battle/WeightedSteps.h"

#include <utility>

#include "Code/Merge/SeededDraws.h"

namespace brisk::merge {

WeightedSteps::WeightedSteps(std::vector<float> weights) : _weights(std::move(weights)) {
  for (const float weight : _weights) _total += weight;
  for (std::size_t i = 0; i < _weights.size(); ++i) {
    // Binary search for the least step that passes weight i. A weight that no step passes keeps
    // `steps`.
    std::uint32_t below = 0;
    std::uint32_t from = SeededDraws::steps;
    while (below < from) {
      const std::uint32_t middle = below + (from - below) / 2;
      if (walk(middle) > i) {
        from = middle;
      } else {
        below = middle + 1;
      }
    }
    _passedFrom.push_back(from);
  }
  // With 14 bits a stretch is 16384 steps: steps 16384 to 32767 share entry 1.
  for (std::uint32_t least = 0; least < SeededDraws::steps; least += 1U << stretchBits) {
    _pickedFrom.push_back(static_cast<std::uint32_t>(walk(least)));
  }
}

std::size_t WeightedSteps::walk(std::uint32_t step) const {
  float remaining = SeededDraws::fraction(step) * _total;
  for (std::size_t i = 0; i < _weights.size(); ++i) {
    if (remaining < _weights[i]) return i;
    remaining -= _weights[i];
  }
  return _weights.size();
}

}  // namespace brisk::merge
