#include "Engine/Host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace brisk {

float FramePacer::waitForNextFrame(int framesPerSecond) {
  using namespace std::chrono;
  // Counting from the last deadline absorbs the oversleeping; a late frame is not made up for by a rush.
  _due = std::max(_due + nanoseconds(1s) / std::max(framesPerSecond, 1), steady_clock::now());
  std::this_thread::sleep_until(_due);
  const auto now = steady_clock::now();
  return duration<float>(now - std::exchange(_lastBegan, now)).count();
}

}  // namespace brisk
