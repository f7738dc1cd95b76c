/*
 * Tracks one held finger through a sequence of quadrants, one step at most per frame; lifting it,
 * entering a wrong quadrant or lingering too long starts over.
 */
#include "Code/Lib/DevConsole/AccessGesture.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Screen.h"

namespace brisk {
namespace {

constexpr float secondsPerStep = 0.25f;

/// Nothing on the lines between the quadrants.
std::optional<int> quadrantAt(Vector2 position) {
  const Vector2 middle = Screen::size() / 2;
  if (position.x == middle.x || position.y == middle.y) return std::nullopt;
  // The y axis grows upwards: right of and below the middle gives 1 + 2 = 3.
  return (position.x > middle.x ? 1 : 0) + (position.y < middle.y ? 2 : 0);
}

}  // namespace

bool AccessGesture::follow(std::span<const int> sequence, const Pointer& pointer) {
  if (!pointer.held) {
    *this = {};
    return false;
  }
  const float now = Clock::time();
  if (now - _lastTimeScreenWasTouched > secondsPerStep) {
    _lastTimeScreenWasTouched = now;
    _lastScreenIndex.reset();
  }

  const std::optional<int> quadrant = quadrantAt(pointer.position);
  if (quadrant != sequence[_currentIdxInSequence]) {
    // Resting in the quadrant of the last step is tolerated until the time limit clears
    // _lastScreenIndex; after that it counts as wrong.
    if (quadrant && quadrant != _lastScreenIndex) *this = {};
    return false;
  }
  _lastTimeScreenWasTouched = now;
  _lastScreenIndex = quadrant;
  if (++_currentIdxInSequence < sequence.size()) return false;
  *this = {};
  return true;
}

}  // namespace brisk
