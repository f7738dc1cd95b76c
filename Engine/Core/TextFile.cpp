/*
 * Reads whole files into strings, and leaves replacing them to `RegularFile::placeWhole`, which
 * answers with a problem or nothing.
 */
#include "Engine/Core/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "Engine/Core/RegularFile.h"

namespace brisk::TextFile {

std::optional<std::string> read(const std::string& path) {
  const std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, which is not checked, so the answer is an empty
  // string.
  text << file.rdbuf();
  return std::move(text).str();
}

std::optional<std::string> readRegular(const std::string& path) {
  std::error_code unreachableCountsAsAbsent;
  if (!std::filesystem::is_regular_file(path, unreachableCountsAsAbsent)) return std::nullopt;
  return read(path);
}

bool replace(const std::string& path, std::string_view text) {
  return !RegularFile::placeWhole(path, text, path + ".new");
}

}  // namespace brisk::TextFile
