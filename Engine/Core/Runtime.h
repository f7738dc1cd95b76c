#pragma once

namespace brisk {

/// The circumstances in which the code runs.
class Runtime {
 public:
  /// False while a tool works on content without playing it.
  static bool isPlaying() { return _isPlaying; }
  static void setPlaying(bool playing) { _isPlaying = playing; }

  /// True for a developer's run, in which extra checks and fake services are on.
  static bool isDevelopment() { return _isDevelopment; }
  static void setDevelopment(bool development) { _isDevelopment = development; }

  /// True while the last objects are destroyed, when nothing should be created any more.
  static bool isShuttingDown() { return _isShuttingDown; }
  static void setShuttingDown(bool shuttingDown) { _isShuttingDown = shuttingDown; }

  static int targetFrameRate() { return _targetFrameRate; }
  static void setTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

 private:
  static inline bool _isPlaying = true;
  static inline bool _isDevelopment = false;
  static inline bool _isShuttingDown = false;
  static inline int _targetFrameRate = 60;
};

}  // namespace brisk
