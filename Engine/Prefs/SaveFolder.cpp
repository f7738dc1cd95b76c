#include "Engine/Prefs/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/RegularFile.h"

namespace brisk {
namespace {

constexpr int noDescriptor = -1;

struct Lock {
  enum class Outcome { Taken, HeldByAnother, Unavailable };
  Outcome outcome = Outcome::Unavailable;
  /// Why it is unavailable.
  std::string problem;
  int error = 0;
};

/// `opening` holds `descriptor` from then on, when it is open.
Lock lock(int& descriptor, const RegularFile::Opening& opening) {
  if (!opening.isOpen()) return {.problem = opening.problem, .error = opening.error};
  descriptor = opening.descriptor;
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {.outcome = Lock::Outcome::Taken};
  const int error = errno;
  if (error == EWOULDBLOCK) return {.outcome = Lock::Outcome::HeldByAnother};
  return {.problem = std::generic_category().message(error), .error = error};
}

RegularFile::Opening openFolder(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor != noDescriptor) return {.outcome = RegularFile::Opening::Outcome::Opened, .descriptor = descriptor};
  const int error = errno;
  return {.error = error, .problem = std::generic_category().message(error)};
}

/// A file at `lock` that has another name too may be the lock of another folder, which a game playing there holds.
/// Once this folder is the claimant's, no other copy of the game locks that file for it, so a file of its own takes
/// its place, and the other name keeps the old one.
void unshareLockFile(const std::string& filePath) {
  struct stat status {};
  if (lstat(filePath.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink < 2) return;
  const RegularFile::Owning own = RegularFile::makeOwn(filePath);
  if (own.replaced)
    EngineLog::warning(fmt::format("{}: {}, so a file of the game's own takes its place.", filePath, *own.replaced));
}

std::filesystem::path dataHome() {
  if (const char* configured = std::getenv("XDG_DATA_HOME"); configured != nullptr && *configured == '/')
    return configured;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

}  // namespace

std::string SaveFolder::defaultPath(std::string_view game) { return dataHome() / "brisk" / game; }

SaveFolder::SaveFolder(std::string path) : _path(std::move(path)) {
  std::error_code reportedWhenSaving;
  std::filesystem::create_directories(_path, reportedWhenSaving);
  // A crash leaves no stale lock behind. The folder itself can be locked when it is read-only, and a file in it when
  // the folder cannot be opened for reading. Each instance locks both that it can, so that any two meet on one.
  const std::string filePath = (std::filesystem::path(_path) / "lock").string();
  const auto isTaken = [](const Lock& each) { return each.outcome == Lock::Outcome::Taken; };
  const auto isHeld = [](const Lock& each) { return each.outcome == Lock::Outcome::HeldByAnother; };
  const Lock folder = lock(_lockedFolder, openFolder(_path));
  if (isTaken(folder)) unshareLockFile(filePath);
  // A copy that is refused makes nothing in the folder of another.
  const Lock file = isHeld(folder) ? Lock{} : lock(_lockedFile, RegularFile::open(filePath, O_RDONLY | O_CREAT));
  // Where nothing can be saved, as where there is no folder, there is nothing to keep apart.
  const bool takesNoSave = faccessat(AT_FDCWD, _path.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
  if (isHeld(folder) || isHeld(file)) {
    release();
    throw SaveFolderInUse(
        fmt::format("The game is already running with the save folder {}. Close it first, or choose another folder "
                    "with --save-dir.",
                    _path));
  }
  if (!isTaken(folder) && !isTaken(file) && !takesNoSave) {
    release();
    throw SaveFolderInUse(fmt::format(
        "The save folder {} cannot be locked against a second copy of the game: the folder cannot be opened ({}), nor "
        "its file {} ({}). Make one of them readable, or choose another folder with --save-dir.",
        _path, folder.problem, filePath, file.problem));
  }
  if (isTaken(folder) && !isTaken(file)) {
    EngineLog::warning(
        fmt::format("The file {} cannot be locked ({}), so the lock on its folder alone keeps a second copy of the "
                    "game out.",
                    filePath, file.problem));
  }
}

SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : _path(std::move(other._path)),
      _lockedFolder(std::exchange(other._lockedFolder, noDescriptor)),
      _lockedFile(std::exchange(other._lockedFile, noDescriptor)) {}

SaveFolder& SaveFolder::operator=(SaveFolder&& other) noexcept {
  if (this != &other) {
    release();
    _path = std::move(other._path);
    _lockedFolder = std::exchange(other._lockedFolder, noDescriptor);
    _lockedFile = std::exchange(other._lockedFile, noDescriptor);
  }
  return *this;
}

SaveFolder::~SaveFolder() { release(); }

void SaveFolder::release() {
  for (int* descriptor : {&_lockedFolder, &_lockedFile}) {
    if (*descriptor != noDescriptor) close(std::exchange(*descriptor, noDescriptor));
  }
}

}  // namespace brisk
