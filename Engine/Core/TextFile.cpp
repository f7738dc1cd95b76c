#include "Engine/Core/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brisk::TextFile {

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
  const std::string draft = path + ".new";
  std::ofstream file(draft, std::ios::trunc);
  file << text;
  file.close();
  return file && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace brisk::TextFile
