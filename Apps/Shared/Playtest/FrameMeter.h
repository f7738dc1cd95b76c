#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Render/FrameRenderer.h"

namespace brisk {

struct PlaytestReport;

/// Plays frames and keeps what they cost.
class FrameMeter {
 public:
  /// The time from now to the end of the next frame is the game's start, not a frame like the others.
  void beginStart();
  /// `draw` says what the picture cost.
  void playFrame(float seconds, const std::function<FrameStats()>& draw);

  int frames() const { return _frames; }
  void fillIn(PlaytestReport& report) const;

 private:
  int _frames = 0;
  std::vector<double> _cpuMs;
  std::vector<double> _frameMs;
  int _drawCallsMax = 0;
  std::optional<double> _startBegan;
  double _firstFrameMs = 0;
  /// What the reload at the end of the last frame took, when there was one.
  std::optional<double> _reloadMs;
  double _reloadMsMax = 0;
};

}  // namespace brisk
