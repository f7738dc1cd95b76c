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
  /// `draw` paints the picture and says how many draw calls it took. A frame that unloads the scene is followed by the
  /// step that builds the next one, which is measured as a frame of its own but not counted as one of the game's.
  void playFrame(float seconds, const std::function<FrameStats()>& draw);

  int frames() const { return _frames; }
  void fillIn(PlaytestReport& report) const;

 private:
  int _frames = 0;
  /// The main thread's processor time outside drawing.
  std::vector<double> _cpuMs;
  /// Whose processor time on the main thread, drawing included, is above a frame's budget.
  int _framesOver16Ms = 0;
  std::vector<double> _frameMs;
  int _drawCallsMax = 0;
  std::optional<double> _startBegan;
  double _firstFrameMs = 0;
  /// Since the last picture, for `reload_ms_max`: a reload runs from the last picture of a scene to the first of the
  /// next.
  bool _reloading = false;
  std::optional<double> _lastPicture;
  double _lastEnded = 0;
  double _reloadMsMax = 0;

  void measureStep(float seconds, const std::function<FrameStats()>& draw);
};

}  // namespace brisk
