/*
 * Formats the figures of a run as one JSON object, without a line break at its end.
 */
#include "Apps/Shared/Playtest/PlaytestReport.h"

#include <fmt/core.h>

namespace brisk {

std::string PlaytestReport::toJson() const {
  // Doubled braces print as single ones. The hash is a quoted string of sixteen hex digits: 255
  // becomes "00000000000000ff".
  return fmt::format(
      R"({{"frames":{},"levels_won":{},"errors":{},"state_hash":"{:016x}","objects":{},"cpu_ms_p50":{:.3f},)"
      R"("cpu_ms_p99":{:.3f},"cpu_ms_max":{:.3f},"frames_over_16ms":{},"frame_ms_p50":{:.3f},"draw_calls_max":{},)"
      R"("first_frame_ms":{:.1f},"reload_ms_max":{:.1f},"rss_mb":{:.1f}}})",
      frames, levelsWon, errors, stateHash, objects, cpuMsP50, cpuMsP99, cpuMsMax, framesOver16Ms, frameMsP50,
      drawCallsMax, firstFrameMs, reloadMsMax, rssMb);
}

}  // namespace brisk
