#pragma once

#include <cstdint>
#include <vector>

namespace brisk {

/// RGBA bytes with premultiplied alpha, bottom row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Each pixel is the mean of four. Both sides must be even.
Bitmap halved(const Bitmap& picture);

}  // namespace brisk
