#pragma once

#include <chrono>

namespace brisk {

/// Holds a loop to a frame rate by sleeping, whatever the rate of the display.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the previous one began.
  float waitForNextFrame(int framesPerSecond);

 private:
  std::chrono::steady_clock::time_point _lastBegan = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _due = _lastBegan;
};

}  // namespace brisk
