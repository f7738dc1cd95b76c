#pragma once

namespace brisk {

/// Game time in seconds. It stands still within a frame and runs on across scene reloads.
class Clock {
 public:
  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr float minDeltaTime = 1e-5f;
  static constexpr float maxDeltaTime = 0.1f;

  static float time();
  static float unscaledTime();
  static double preciseTime();
  static double preciseUnscaledTime();
  /// The unscaled time of all frames in this process, which `reset` does not turn back.
  static double uptime();
  /// The length of this frame, or of the step while a physics step runs.
  static float deltaTime();
  static float unscaledDeltaTime();
  static int frameCount();
  /// The processor time that the calling thread has had, in milliseconds, which a busy machine does not stretch.
  static double processorMs();

  static float timeScale();
  /// Takes effect from the next frame; a negative scale counts as 0.
  static void setTimeScale(float scale);

  /// Begins a frame. `realDelta` is held between the two limits, so a stall does not make the game jump.
  static void advance(float realDelta);
  static bool inPhysicsStep();
  static void setInPhysicsStep(bool inStep);
  static void reset();
};

}  // namespace brisk
