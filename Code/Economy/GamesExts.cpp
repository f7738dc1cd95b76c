/*
 * Shortens amounts for display by dividing them by the largest magnitude that fits and adding its
 * suffix.
 */
#include "Code/Economy/GamesExts.h"

#include <array>
#include <cmath>

#include "Engine/Core/Format.h"

namespace brisk::GamesExts {
namespace {

struct Magnitude {
  float size;
  const char* suffix;
};

constexpr std::array<Magnitude, 4> magnitudes{{{1e12F, "T"}, {1e9F, "B"}, {1e6F, "M"}, {1e3F, "K"}}};

}  // namespace

std::string toMinimalString(float f, bool round) {
  // Relies on the table running from the largest size to the smallest. Negative amounts match no
  // entry and are written in full.
  for (const auto& [size, suffix] : magnitudes) {
    if (f >= size)
      return round ? format("{0:0.#}{1}", f / size, suffix) : format("{0}{1}", truncate(f / size, 1), suffix);
  }
  return format("{0:0}", std::ceil(f));
}

std::string toMinimalString(int f, bool round) { return toMinimalString(static_cast<float>(f), round); }

float truncate(float value, int decimals) {
  const float scale = std::pow(10.0F, static_cast<float>(decimals));
  return std::floor(value * scale) / scale;
}

}  // namespace brisk::GamesExts
