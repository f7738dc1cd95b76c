#pragma once

#include <cstdint>

#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Engine/Core/Random.h"

namespace brisk::merge {

/// Draws that depend on a seed alone, and leave the game's shared generator as it is.
class SeededDraws {
 public:
  explicit SeededDraws(std::int64_t seed) : _generator(static_cast<std::uint64_t>(seed)) {}

  /// A draw of `next` is one of this many steps from 0 up to 1.
  static constexpr std::uint32_t steps = 1U << 24U;

  /// From 0 up to, but never reaching, 1.
  float next() { return fraction(nextStep()); }
  /// The same draw as `next`, counted in steps: from 0 up to `steps`.
  std::uint32_t nextStep() { return _generator.nextBits() >> 8U; }
  static float fraction(std::uint32_t step) { return static_cast<float>(step) * 0x1p-24F; }

  template <class List, class Weight>
  auto pickWeighted(const List& list, Weight weight) {
    return Exts::randomWeighted(list, weight, [this](float total) { return next() * total; });
  }

 private:
  RandomGenerator _generator;
};

}  // namespace brisk::merge
