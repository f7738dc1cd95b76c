#pragma once

#include "Code/Lib/Reactive/Subject.h"

namespace brisk::topdown {

/// The time of the fight, which stands still while the game is paused, an upgrade is chosen or the player is dead.
class PlayClock {
 public:
  /// Seconds of play in this run.
  float now() const { return _now; }
  /// The length of each frame of play.
  IRxObservable<float> onFrame() const { return _onFrame; }

  void advance(float deltaTime) {
    _now += deltaTime;
    _onFrame.push(deltaTime);
  }

 private:
  float _now = 0;
  Subject<float> _onFrame;
};

}  // namespace brisk::topdown
