#include "Engine/Core/TextFile.h"

#include <cstdio>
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

bool replace(const std::string& path, std::string_view text) {
  const std::string draft = path + ".new";
  std::ofstream file(draft, std::ios::trunc);
  file << text;
  file.close();
  return file && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace brisk::TextFile
