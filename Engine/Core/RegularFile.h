#pragma once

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

}  // namespace brisk::RegularFile
