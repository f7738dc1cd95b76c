#pragma once

#include <cstdint>
#include <string>

namespace brisk {

/// The figures of a run; docs/playtest.md says how each is measured.
struct PlaytestReport {
  int frames = 0;
  int levelsWon = 0;
  int errors = 0;
  uint64_t stateHash = 0;
  int objects = 0;
  double cpuMsP50 = 0;
  double cpuMsP99 = 0;
  double cpuMsMax = 0;
  int framesOver16Ms = 0;
  double frameMsP50 = 0;
  int drawCallsMax = 0;
  double firstFrameMs = 0;
  double reloadMsMax = 0;
  double rssMb = 0;

  /// One line.
  std::string toJson() const;
};

}  // namespace brisk
