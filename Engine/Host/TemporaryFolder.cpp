/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "Engine/Host/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace brisk {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "brisk-XXXXXX") {
  // mkdtemp writes the final name over the X's in _path itself.
  if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failure there instead of throwing from a destructor.
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace brisk
