#pragma once

#include <optional>
#include <span>

#include "Engine/Core/Input.h"

namespace brisk {

/// One finger that slides briskly through the screen's quadrants in a given order: 0 is the top left, 1 the top right,
/// 2 the bottom left and 3 the bottom right.
class AccessGesture {
 public:
  static constexpr int quadrantCount = 4;

  /// Call it once a frame. True when the last step of `sequence` has just been made.
  bool follow(std::span<const int> sequence, const Pointer& pointer);

 private:
  float _lastTimeScreenWasTouched = 0;
  std::optional<int> _lastScreenIndex;
  std::size_t _currentIdxInSequence = 0;
};

}  // namespace brisk
