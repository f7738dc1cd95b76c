#include "Engine/Core/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "Engine/Core/RegularFile.h"

namespace brisk::TextFile {
namespace {

/// A new file beside `path`, made by this call alone, so that writing it changes nothing else: `NAME.new`, or
/// `NAME.new-2`, ... when something stands there, which is left as it is. Nothing when the folder takes no file.
std::optional<std::pair<int, std::string>> createScratch(const std::string& path) {
  std::string name = path + ".new";
  for (int number = 2;; ++number) {
    const RegularFile::Opening scratch = RegularFile::open(name, O_WRONLY | O_CREAT | O_EXCL);
    if (scratch.isOpen()) return std::pair(scratch.descriptor, name);
    if (scratch.error != EEXIST) return std::nullopt;
    name = path + ".new-" + std::to_string(number);
  }
}

/// So that the rename outlives a power cut. A folder that cannot be read cannot be synced, and the rename stands.
void syncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> read(const std::string& path) {
  const std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::optional<std::string> readRegular(const std::string& path) {
  std::error_code unreachableCountsAsAbsent;
  if (!std::filesystem::is_regular_file(path, unreachableCountsAsAbsent)) return std::nullopt;
  return read(path);
}

bool replace(const std::string& path, std::string_view text) {
  const auto scratch = createScratch(path);
  if (!scratch) return false;
  const auto& [descriptor, name] = *scratch;
  const bool isWritten = RegularFile::writeAll(descriptor, text) && fsync(descriptor) == 0;
  if (close(descriptor) != 0 || !isWritten || std::rename(name.c_str(), path.c_str()) != 0) {
    unlink(name.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace brisk::TextFile
