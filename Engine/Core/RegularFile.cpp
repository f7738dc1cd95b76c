#include "Engine/Core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brisk::RegularFile {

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
    return {.outcome = Opening::Outcome::Failed, .error = error, .problem = std::generic_category().message(error)};
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return {.outcome = Opening::Outcome::Refused, .error = EINVAL, .problem = "it is not a regular file"};
  }
  return {.outcome = Opening::Outcome::Opened, .descriptor = descriptor};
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

}  // namespace brisk::RegularFile
