#pragma once

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace brisk {

/// Turns the window system's events into those of `Input` and `Application`.
class WindowEvents {
 public:
  void handle(const SDL_Event& event);

  bool quitRequested() const { return _quitRequested; }
  /// The desktop's form of an app in the background: the game is paused, and no frames run.
  bool isMinimised() const { return _minimised; }

 private:
  void handleWindow(int change);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void setMinimised(bool minimised);

  /// The system's finger ids are arbitrary; ours is the place in this list.
  std::vector<std::optional<int64_t>> _fingers;
  bool _quitRequested = false;
  bool _minimised = false;
};

}  // namespace brisk
