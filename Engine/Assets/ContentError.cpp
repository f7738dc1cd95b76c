#include "Engine/Assets/ContentError.h"

namespace brisk {

std::string ContentLocation::describe(std::string_view what) const {
  return std::string(file) + ":" + std::to_string(line) + ": " + std::string(what);
}

}  // namespace brisk
