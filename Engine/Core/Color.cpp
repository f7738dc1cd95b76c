/*
 * Makes colours from HSV values and hex text, and hex text from colours.
 */
#include "Engine/Core/Color.h"

#include <fmt/core.h>

#include <charconv>

namespace brisk {

Color Color::fromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sextantOffset) {
    // The channels read one periodic ramp at different offsets. For hue 0, red is at 5, where
    // min(5, -1) clamps to 0 and leaves it at `value`; green is at 3, where min(3, 1) takes off
    // the full `value * saturation`.
    const float sextant = math::repeat(sextantOffset + hue * 6, 6);
    return value - value * saturation * math::clamp01(std::fmin(sextant, 4 - sextant));
  };
  return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // Stopping short of the end means a character that is no hex digit, as in "#12345g".
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (!hasAlpha) bits = bits << 8 | 0xff;
  return fromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

std::string Color::toHex() const {
  const auto byte = [](float channel) { return math::roundToInt(math::clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace brisk
