#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisk::RegularFile {

/// A descriptor, or why there is none.
struct Opening {
  enum class Outcome {
    Opened,
    /// A link, a folder, a pipe or a device stands at the name: what it leads to is not the game's to write.
    Refused,
    /// The system said no, as for a folder that cannot be written to.
    Failed,
  };

  Outcome outcome = Outcome::Failed;
  /// Valid only when opened; the caller closes it.
  int descriptor = -1;
  /// The system's `errno`, unless opened.
  int error = 0;
  /// For a message, such as "it is a link".
  std::string problem;

  bool isOpen() const { return outcome == Outcome::Opened; }
};

/// Opens the file at `path` with the `open` flags given, `O_CREAT` among them if need be, without following a link at
/// its last step and without waiting for a pipe's other end.
Opening open(const std::string& path, int flags);

/// Answers false when not all of `text` reached the descriptor.
bool writeAll(int descriptor, std::string_view text);

/// What stands at a scratch name that `placeWhole` finds taken.
enum class Leftover {
  /// Left as it is, whatever it is, and the next name tried.
  Kept,
  /// A regular file there is what a write cut short left, and is removed; anything else is left as it is.
  Removed,
};

/// Puts a file that holds `bytes` at `path`, so that a kill, or a power cut once it has succeeded, leaves the old file
/// or the new one. The bytes go to a file that this call alone creates, under `scratch`, or `scratch-2`, ... when
/// something stands there, so that no link or file planted there is ever written through; it is synced, renamed to
/// `path`, which replaces a link there rather than following it, and the folder is synced. Nothing when it was put in
/// place, or else what went wrong.
std::optional<std::string> placeWhole(const std::string& path, std::string_view bytes, const std::string& scratch,
                                      Leftover leftover);

}  // namespace brisk::RegularFile
