#include "Engine/Prefs/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace brisk {
namespace {

constexpr int noDescriptor = -1;

std::optional<std::string> claimedPath;
int lockedFolder = noDescriptor;
int lockedFile = noDescriptor;

/// Answers false when another process holds the lock. What cannot be opened locks nothing.
bool lock(int& descriptor, const std::string& path, int flags) {
  descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  return descriptor == noDescriptor || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

std::filesystem::path dataHome() {
  if (const char* configured = std::getenv("XDG_DATA_HOME"); configured != nullptr && *configured == '/')
    return configured;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

}  // namespace

std::string SaveFolder::defaultPath(std::string_view game) { return dataHome() / "brisk" / game; }

void SaveFolder::claim(const std::string& path) {
  release();
  std::error_code reportedWhenSaving;
  std::filesystem::create_directories(path, reportedWhenSaving);
  // A crash leaves no stale lock behind. The folder itself can be locked when it is read-only, and a file in it when
  // the folder cannot be opened for reading. Each instance locks both that it can, so that any two meet on one.
  const bool isFree =
      lock(lockedFolder, path, O_RDONLY | O_DIRECTORY) &&
      lock(lockedFile, (std::filesystem::path(path) / "lock").string(), O_RDONLY | O_CREAT | O_NONBLOCK);
  if (!isFree) {
    release();
    throw SaveFolderInUse(
        fmt::format("The game is already running with the save folder {}. Close it first, or choose another folder "
                    "with --save-dir.",
                    path));
  }
  claimedPath = path;
}

void SaveFolder::release() {
  for (int* descriptor : {&lockedFolder, &lockedFile}) {
    if (*descriptor != noDescriptor) close(std::exchange(*descriptor, noDescriptor));
  }
  claimedPath.reset();
}

std::optional<std::string> SaveFolder::current() { return claimedPath; }

}  // namespace brisk
