/*
 * Builds the text of a mistake from the place where it was written.
 */
#include "Engine/Assets/ContentError.h"

namespace brisk {

std::string ContentLocation::describe(std::string_view what) const {
  return std::string(file) + ":" + std::to_string(line) + ": " + std::string(what);
}

std::string ContentLocation::describeField(std::string_view field, std::string_view what,
                                           std::string_view allowed) const {
  std::string place = std::string(file) + ":" + std::to_string(line);
  if (column > 0) place += ":" + std::to_string(column);
  return place + ": " + std::string(field) + ": " + std::string(what) + " (allowed: " + std::string(allowed) + ")";
}

}  // namespace brisk
