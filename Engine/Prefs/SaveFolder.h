#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brisk {

/// Its text is meant for the player.
class SaveFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The claim on the folder of one game's saved values and logs, which keeps other instances out while it lives.
class SaveFolder {
 public:
  /// $XDG_DATA_HOME/brisk/GAME, or the same under ~/.local/share.
  static std::string defaultPath(std::string_view game);

  /// Creates the folder and locks it against other instances: the folder itself, and the file `lock` in it, each where
  /// it can be locked. A link or anything but a file at `lock` is left as it is, and the folder's lock alone then
  /// holds, which the log says. A file there with another name too is replaced by one of the game's own once the
  /// folder's lock is taken, since it may be another folder's lock. Throws `SaveFolderInUse` when another instance
  /// holds either, or when neither can be taken in a folder that can be written to. A folder that cannot be made or
  /// written to is no reason not to play: saving reports that.
  explicit SaveFolder(std::string path);
  SaveFolder(SaveFolder&& other) noexcept;
  SaveFolder& operator=(SaveFolder&& other) noexcept;
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  /// Lets the next instance in.
  ~SaveFolder();

  const std::string& path() const { return _path; }

 private:
  void release();

  std::string _path;
  int _lockedFolder = -1;
  int _lockedFile = -1;
};

}  // namespace brisk
