#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brisk::merge {

/// Weights laid end to end, and which of them a draw of `SeededDraws`, counted in its steps, lands in: the one that a
/// walk through them with the same sums in single precision finds, as `Exts::randomWeighted` walks. A larger draw never
/// lands in an earlier weight, so the walk is done ahead, once for each weight: the least draw that passes over it. A
/// draw then starts from the weight that the least draw of its stretch lands in, and passes over one more only where a
/// weight ends within that stretch, which few do; a search of the ends instead guessed its way at every draw.
class WeightedSteps {
 public:
  explicit WeightedSteps(std::vector<float> weights);

  /// The index of the weight that a draw of `step` lands in, or the weights' count where it passes them all.
  std::size_t pick(std::uint32_t step) const {
    std::size_t picked = _pickedFrom[step >> stretchBits];
    while (picked < _passedFrom.size() && step >= _passedFrom[picked]) ++picked;
    return picked;
  }
  /// The same, walked through the weights.
  std::size_t walk(std::uint32_t step) const;

 private:
  /// The draws of a stretch share their upper bits.
  static constexpr unsigned stretchBits = 14;

  std::vector<float> _weights;
  float _total = 0;
  /// Ascending: a draw of `_passedFrom[i]` steps or more passes over weight i.
  std::vector<std::uint32_t> _passedFrom;
  /// For each stretch of draws, where its least draw lands.
  std::vector<std::uint32_t> _pickedFrom;
};

}  // namespace brisk::merge
