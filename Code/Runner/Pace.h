#pragma once

#include <vector>

#include "Code/Economy/CommonGameMode.h"
#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Reactive/Ref.h"

namespace brisk::runner {

/// How the unit gets along the road: the run's clock, the forward speed, jumps and pushes.
class Pace {
 public:
  /// `cameraSpeed` is the frame's; what it holds now is the speed at the start.
  Pace(const Ref<float>& cameraSpeed, Closure<void(float)> addToDistanceTraveled);

  /// Seconds of play in this scene.
  float time() const { return _time; }
  float speed() const { return _cameraSpeed.value(); }
  /// The unit's height above the road.
  float lift() const { return _jumpBoostValue; }
  bool isJumping() const { return _time < _jumpBoostUntil; }
  bool isPushed() const { return !_pushes.empty(); }
  bool isPushedForward() const;

  /// Starts every frame. Outside play the clock stands still, but a jump still rises or lands.
  void tick(bool isPlaying);
  /// For every frame of play: sets the speed, and goes on with the pushes.
  void advance(CommonGameMode mode, int level, float traveled);

  void addToSpeed(float amount) { _cameraSpeedInitial += amount; }
  /// Replaces the jump under way, so 0 ends it.
  void jumpFor(float seconds) { _jumpBoostUntil = _time + seconds; }
  /// Moves the unit about half of `distance` along the road within a second, fastest at first.
  void bounce(float distance);
  void endPushes() { _pushes.clear(); }

 private:
  struct Push {
    float start;
    float distance;
  };

  void step(const Push& push) const;

  Ref<float> _cameraSpeed;
  Closure<void(float)> _addToDistanceTraveled;
  float _cameraSpeedInitial;
  float _time = 0;
  float _jumpBoostUntil = 0;
  float _jumpBoostValue = 0;
  std::vector<Push> _pushes;
};

}  // namespace brisk::runner
