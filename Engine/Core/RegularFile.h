#pragma once

#include <functional>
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

/// The bytes of the regular file at `path`, opened as `open` opens it; nothing when they cannot all be read.
std::optional<std::string> readWhole(const std::string& path);

/// Answers false when not all of `text` reached the descriptor.
bool writeAll(int descriptor, std::string_view text);

/// The game writes only into a regular file that belongs to the user running it, that this user may write and that
/// has no other name, so that no write of its own lands in a file that another user, folder or program keeps. Why what
/// stands at `path` is no such file, such as "it has another name too"; nothing when it is one, or when nothing is
/// there. A name that cannot be reached counts as free.
std::optional<std::string> whyNotOwn(const std::string& path);

/// Puts a file that holds `bytes` at `path`, so that a kill, or a power cut once it has succeeded, leaves the old file
/// or the new one. The bytes go to a file that this call alone creates, under `scratch`, or `scratch-2`, ... when
/// something stands there, so that no link or file planted there is ever written through; a regular file at one of
/// those names is what a write of the game's own left when it was cut short, and is removed first, since the save
/// folder's lock makes the game the one writer there. The file is synced, renamed to `path`, which replaces a link or
/// another name of a file there rather than writing through it, and the folder is synced. Nothing when it was put in
/// place, or else what went wrong. Both are synced by `sync`, which answers as `fsync` does and is `fsync` when empty,
/// so that a test can have the disk fail there.
std::optional<std::string> placeWhole(const std::string& path, std::string_view bytes, const std::string& scratch,
                                      const std::function<int(int descriptor)>& sync = {});

/// Where a regular file stands at `path` that is not the game's own to write (`whyNotOwn`), puts one of its own that
/// holds the same bytes in its place, as `placeWhole` does with `path + ".new"`, and leaves the old one as it was under
/// any other name it has. Anything but a regular file is left to the caller, who refuses it.
struct Owning {
  /// Why the file there was replaced, for the log; nothing when it was the game's own or absent.
  std::optional<std::string> replaced;
  /// Why it could not be, so that nothing may be written there yet.
  std::optional<std::string> problem;
};
Owning makeOwn(const std::string& path);

}  // namespace brisk::RegularFile
