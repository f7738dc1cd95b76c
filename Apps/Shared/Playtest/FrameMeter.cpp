/*
 * Plays steps of the frame loop and takes the wall time and the main thread's processor time
 * around each. A step falls into one of two groups: the first after `beginStart` goes into the
 * start time, and the others become samples for the percentiles. Reloads are timed across steps,
 * from picture to picture. `fillIn` sums all of it up and can be called at any point of a run.
 */
#include "Apps/Shared/Playtest/FrameMeter.h"

#include <algorithm>
#include <chrono>

#include "Apps/Shared/Playtest/PlaytestReport.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

/// A frame that the player would feel as a hitch, in milliseconds of processor time.
constexpr double frameBudgetMs = 16.7;

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes the samples by value, because nth_element reorders them. Of 200 samples, percent 99 gives
// index (200 * 99 - 1) / 100 = 197, the 198th smallest; of 4, percent 50 gives index 1.
double percentile(std::vector<double> samples, size_t percent) {
  if (samples.empty()) return 0;
  const auto rank = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() * percent - 1) / 100);
  std::nth_element(samples.begin(), rank, samples.end());
  return *rank;
}

}  // namespace

void FrameMeter::beginStart() {
  _startBegan = nowMs();
  _reloading = false;
  // Without this, the pause between two runs could pass for a reload.
  _lastPicture.reset();
}

void FrameMeter::playFrame(float seconds, const std::function<FrameStats()>& draw) {
  measureStep(seconds, draw);
  if (Scene::awaitsBuilding()) measureStep(seconds, draw);
}

void FrameMeter::measureStep(float seconds, const std::function<FrameStats()>& draw) {
  const int loadsBefore = Scene::loadCount();
  FrameStats picture;
  std::optional<double> drawn;
  const double began = nowMs();
  const double processorBegan = Clock::processorMs();
  double drawingMs = 0;
  const bool played = FrameLoop::step(seconds, [&] {
    const double drawBegan = Clock::processorMs();
    picture = draw();
    drawingMs = Clock::processorMs() - drawBegan;
    drawn = nowMs();
  });
  const double processorEnded = Clock::processorMs();
  const double ended = nowMs();

  if (played) ++_frames;
  _drawCallsMax = std::max(_drawCallsMax, picture.drawCalls);
  if (_startBegan) {
    // After several starts the slowest one is reported.
    _firstFrameMs = std::max(_firstFrameMs, ended - *_startBegan);
    _startBegan.reset();
  } else {
    const double processorSpentMs = processorEnded - processorBegan;
    _frameMs.push_back(ended - began);
    _cpuMs.push_back(processorSpentMs - drawingMs);
    if (processorSpentMs > frameBudgetMs) ++_framesOver16Ms;
  }
  if (drawn) {
    if (_reloading && _lastPicture) _reloadMsMax = std::max(_reloadMsMax, *drawn - *_lastPicture);
    _reloading = false;
    _lastPicture = drawn;
  }
  // Set only after the picture was handled, so that a picture drawn in the step that changed the
  // count does not end the reload.
  if (Scene::loadCount() != loadsBefore) _reloading = true;
  _lastEnded = ended;
}

void FrameMeter::fillIn(PlaytestReport& report) const {
  report.frames = _frames;
  report.cpuMsP50 = percentile(_cpuMs, 50);
  report.cpuMsP99 = percentile(_cpuMs, 99);
  report.cpuMsMax = _cpuMs.empty() ? 0 : *std::ranges::max_element(_cpuMs);
  report.framesOver16Ms = _framesOver16Ms;
  report.frameMsP50 = percentile(_frameMs, 50);
  report.drawCallsMax = _drawCallsMax;
  report.firstFrameMs = _firstFrameMs;
  // A reload that has not reached its next picture yet counts with the time it has taken so far.
  report.reloadMsMax = std::max(_reloadMsMax, _reloading && _lastPicture ? _lastEnded - *_lastPicture : 0);
}

}  // namespace brisk
