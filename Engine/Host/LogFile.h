#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace brisk {

/// A log that runs on from start to start and never outgrows its bound: when it is full it becomes "NAME.1", in place
/// of the one before. A file that cannot be written is no reason to stop a game: what is written meanwhile is held
/// back, within the bound, and goes into the file once it can be opened. A link or anything but a regular file in its
/// place is never written through, and is named once in the engine's log. A regular file that is not the game's own to
/// write (another name of it elsewhere, another user's, a read-only one) is read, and a file of the game's own that
/// holds the same goes on in its place, also named once.
class LogFile {
 public:
  static constexpr size_t defaultMaxBytes = size_t{1} << 20U;

  enum class Opening {
    AtOnce,
    /// Holds back all until `allowOpening`, so that nothing is made in a folder that is not yet the caller's.
    WhenAllowed,
  };

  explicit LogFile(std::filesystem::path path, size_t maxBytes = defaultMaxBytes, Opening opening = Opening::AtOnce);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  /// Reaches the file before it returns, so that a crash loses nothing. One thread at a time.
  void write(std::string_view text);
  void allowOpening();

 private:
  bool open();
  void append(std::string_view text);
  void holdBack(std::string_view text);
  void startAfresh();

  std::filesystem::path _path;
  size_t _maxBytes;
  size_t _bytes = 0;
  int _descriptor = -1;
  bool _mayOpen;
  bool _hasNamedRefusal = false;
  std::string _heldBack;
};

}  // namespace brisk
