#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace brisk {

/// A log that runs on from start to start and never outgrows its bound: when it is full it becomes "NAME.1", in place
/// of the one before. A file that cannot be written, or something other than a file in its place, is no reason to stop
/// a game, so the log only stays empty.
class LogFile {
 public:
  static constexpr size_t defaultMaxBytes = size_t{1} << 20U;

  explicit LogFile(std::filesystem::path path, size_t maxBytes = defaultMaxBytes);

  /// Reaches the file before it returns, so that a crash loses nothing.
  void write(std::string_view text);

 private:
  void startAfresh();

  std::filesystem::path _path;
  size_t _maxBytes;
  size_t _bytes = 0;
  std::ofstream _file;
};

}  // namespace brisk
