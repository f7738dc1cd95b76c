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
  // Locking the folder itself also works when it is read-only, and a crash leaves no stale lock behind.
  lockedFolder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockedFolder != noDescriptor && flock(lockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    release();
    throw SaveFolderInUse(
        fmt::format("The game is already running with the save folder {}. Close it first, or choose another folder "
                    "with --save-dir.",
                    path));
  }
  claimedPath = path;
}

void SaveFolder::release() {
  if (lockedFolder != noDescriptor) close(std::exchange(lockedFolder, noDescriptor));
  claimedPath.reset();
}

std::optional<std::string> SaveFolder::current() { return claimedPath; }

}  // namespace brisk
