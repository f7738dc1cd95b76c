#include "Apps/Shared/Playtest/FrameMeter.h"

#include <algorithm>
#include <chrono>

#include "Apps/Shared/Playtest/PlaytestReport.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scene.h"

namespace brisk {
namespace {

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> samples, size_t percent) {
  if (samples.empty()) return 0;
  const auto rank = samples.begin() + static_cast<std::ptrdiff_t>((samples.size() * percent - 1) / 100);
  std::nth_element(samples.begin(), rank, samples.end());
  return *rank;
}

}  // namespace

void FrameMeter::beginStart() {
  _startBegan = nowMs();
  _reloadMs.reset();
}

void FrameMeter::playFrame(float seconds, const std::function<FrameStats()>& draw) {
  const int loadsBefore = Scene::loadCount();
  FrameStats picture;
  const double began = nowMs();
  double drawn = began;
  FrameLoop::step(seconds, [&] {
    picture = draw();
    drawn = nowMs();
  });
  const double ended = nowMs();

  ++_frames;
  _drawCallsMax = std::max(_drawCallsMax, picture.drawCalls);
  if (_startBegan) {
    _firstFrameMs = std::max(_firstFrameMs, ended - *_startBegan);
    _startBegan.reset();
  } else {
    _frameMs.push_back(ended - began);
    _cpuMs.push_back(ended - began - picture.glMilliseconds);
  }
  if (_reloadMs) _reloadMsMax = std::max(_reloadMsMax, *_reloadMs + drawn - began);
  _reloadMs = Scene::loadCount() == loadsBefore ? std::nullopt : std::optional(ended - drawn);
}

void FrameMeter::fillIn(PlaytestReport& report) const {
  report.frames = _frames;
  report.cpuMsP50 = percentile(_cpuMs, 50);
  report.cpuMsP99 = percentile(_cpuMs, 99);
  report.frameMsP50 = percentile(_frameMs, 50);
  report.drawCallsMax = _drawCallsMax;
  report.firstFrameMs = _firstFrameMs;
  report.reloadMsMax = std::max(_reloadMsMax, _reloadMs.value_or(0));
}

}  // namespace brisk
