#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/TextFile.h"

namespace brisk {

/// The lines of a save folder's analytics file that contain `text`.
inline std::vector<std::string> savedEventsWith(const std::string& saveFolder, const std::string& text) {
  std::vector<std::string> events;
  std::istringstream file(TextFile::read(saveFolder + "/analytics.jsonl").value_or(""));
  for (std::string line; std::getline(file, line);) {
    if (line.find(text) != std::string::npos) events.push_back(line);
  }
  return events;
}

}  // namespace brisk
