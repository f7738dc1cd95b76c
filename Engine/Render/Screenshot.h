#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"

namespace brisk {

/// A drawn frame: RGBA, top row first.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  /// Counted from the top left.
  Color colorAt(int x, int y) const;
  /// Throws when the file cannot be written.
  void savePng(const std::string& path) const;
};

}  // namespace brisk
