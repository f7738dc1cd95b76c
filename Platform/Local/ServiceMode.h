#pragma once

namespace brisk {

/// How a stand-in treats the requests that fall due.
enum class ServiceMode {
  Answer,
  /// Answers well, from a thread of its own.
  Threaded,
  Fail,
  /// Keeps its answers back until the mode changes.
  Stall,
};

}  // namespace brisk
