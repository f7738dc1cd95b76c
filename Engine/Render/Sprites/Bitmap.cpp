/*
 * Halves a picture by averaging blocks of two by two pixels, channel by channel; premultiplied
 * alpha keeps transparent pixels from tinting the result.
 */
#include "Engine/Render/Sprites/Bitmap.h"

#include <cstddef>

namespace brisk {

Bitmap halved(const Bitmap& picture) {
  Bitmap half{picture.width / 2, picture.height / 2};
  half.pixels.reserve(picture.pixels.size() / 4);
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * picture.width;
  for (std::ptrdiff_t y = 0; y < half.height; ++y) {
    for (std::ptrdiff_t x = 0; x < half.width; ++x) {
      const std::uint8_t* first = picture.pixels.data() + 2 * y * rowBytes + 8 * x;
      for (const std::uint8_t* channel = first; channel < first + 4; ++channel) {
        const int sum = channel[0] + channel[4] + channel[rowBytes] + channel[rowBytes + 4];
        // Adding 2 rounds to the nearest value: a sum of 7 gives 2, not 1.
        half.pixels.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
      }
    }
  }
  return half;
}

}  // namespace brisk
