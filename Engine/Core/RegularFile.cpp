#include "Engine/Core/RegularFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace brisk::RegularFile {
namespace {

std::string numbered(const std::string& name, int number) {
  return number == 1 ? name : fmt::format("{}-{}", name, number);
}

std::string problemOf(int error) { return std::generic_category().message(error); }

/// Anything, a dangling link too.
bool isTaken(const std::string& name) {
  struct stat status {};
  return lstat(name.c_str(), &status) == 0;
}

/// A new file made by this call alone, so that writing it changes nothing else, under the first of `scratch`,
/// `scratch-2`, ... that is free once the game's own leftovers are gone. Or why the folder takes no file.
std::pair<Opening, std::string> createScratch(const std::string& scratch) {
  const auto isLeftover = [](const std::string& name) {
    struct stat status {};
    return lstat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  };
  for (int number = 1;; ++number) {
    const std::string name = numbered(scratch, number);
    Opening opening = open(name, O_WRONLY | O_CREAT | O_EXCL);
    if (opening.error == EEXIST && isLeftover(name) && unlink(name.c_str()) == 0) {
      opening = open(name, O_WRONLY | O_CREAT | O_EXCL);
    }
    if (opening.error == EEXIST) continue;
    // Those beyond it, of writes cut short while something else stood before them, go too, up to the first free name.
    for (int later = number + 1; isTaken(numbered(scratch, later)); ++later) {
      if (isLeftover(numbered(scratch, later))) unlink(numbered(scratch, later).c_str());
    }
    return {std::move(opening), name};
  }
}

/// So that a rename outlives a power cut. A folder that cannot be read cannot be synced, nor one on a file system that
/// syncs no folders, and the rename stands; any other failure is the disk's, and is returned.
std::optional<std::string> syncFolderOf(const std::string& path, const std::function<int(int)>& sync) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  const int error = sync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  if (error == 0 || error == EINVAL) return std::nullopt;
  return fmt::format("the folder of {} cannot be synced: {}", path, problemOf(error));
}

}  // namespace

Opening open(const std::string& path, int flags) {
  constexpr mode_t readableByAll = 0666;  // Less the umask, as any other file the game makes.
  const int descriptor = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, readableByAll);
  if (descriptor < 0) {
    const int error = errno;
    if (error == ELOOP) return {.outcome = Opening::Outcome::Refused, .error = error, .problem = "it is a link"};
    // A folder cannot be opened to be written, nor a pipe without a reader without waiting.
    if (error == EISDIR || error == ENXIO) {
      return {.outcome = Opening::Outcome::Refused, .error = error, .problem = "it is not a regular file"};
    }
    return {.outcome = Opening::Outcome::Failed, .error = error, .problem = problemOf(error)};
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return {.outcome = Opening::Outcome::Refused, .error = EINVAL, .problem = "it is not a regular file"};
  }
  return {.outcome = Opening::Outcome::Opened, .descriptor = descriptor};
}

std::optional<std::string> readWhole(const std::string& path) {
  const Opening file = open(path, O_RDONLY);
  if (!file.isOpen()) return std::nullopt;
  std::string bytes;
  std::array<char, 65536> chunk{};
  ssize_t got = 0;
  while ((got = ::read(file.descriptor, chunk.data(), chunk.size())) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    bytes.append(chunk.data(), static_cast<size_t>(got));
  }
  close(file.descriptor);
  if (got < 0) return std::nullopt;
  return bytes;
}

bool writeAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::optional<std::string> whyNotOwn(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return std::nullopt;
  if (S_ISLNK(status.st_mode)) return "it is a link";
  if (!S_ISREG(status.st_mode)) return "it is not a regular file";
  if (status.st_nlink > 1) return "it has another name too, a hard link";
  if (status.st_uid != geteuid()) return "it belongs to another user";
  if ((status.st_mode & S_IWUSR) == 0) return "it is read-only";
  return std::nullopt;
}

std::optional<std::string> placeWhole(const std::string& path, std::string_view bytes, const std::string& scratch,
                                      const std::function<int(int)>& givenSync) {
  const std::function<int(int)> sync = givenSync ? givenSync : std::function<int(int)>(fsync);
  const auto [opening, name] = createScratch(scratch);
  if (!opening.isOpen()) return fmt::format("{} cannot be created: {}", name, opening.problem);
  const int descriptor = opening.descriptor;
  errno = 0;
  int error = writeAll(descriptor, bytes) ? 0 : (errno != 0 ? errno : ENOSPC);  // A write of nothing: a full disk.
  if (error == 0 && sync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(name.c_str());
    return fmt::format("{} cannot be written: {}", name, problemOf(error));
  }
  if (std::rename(name.c_str(), path.c_str()) != 0) {
    error = errno;
    unlink(name.c_str());
    return fmt::format("{} cannot be put in place of {}: {}", name, path, problemOf(error));
  }
  return syncFolderOf(path, sync);
}

Owning makeOwn(const std::string& path) {
  const auto why = whyNotOwn(path);
  struct stat status {};
  if (!why || lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  const auto bytes = readWhole(path);
  if (!bytes) return {.problem = fmt::format("{} cannot be read", path)};
  if (auto problem = placeWhole(path, *bytes, path + ".new")) return {.problem = std::move(problem)};
  return {.replaced = why};
}

}  // namespace brisk::RegularFile
