/*
 * Defines a colour as four floats, with arithmetic that treats alpha like the other channels.
 * Nothing here but `lerp`'s factor is clamped, so results may leave 0..1; `toHex` clamps them on
 * the way out.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Hash.h"
#include "Engine/Core/Math.h"

namespace brisk {

/// sRGB channels in 0..1 with straight alpha. The default is transparent black.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color clear() { return {}; }
  static constexpr Color white() { return {1, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color black() { return {0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0}; }
  static constexpr Color green() { return {0, 1, 0}; }
  static constexpr Color blue() { return {0, 0, 1}; }
  static constexpr Color yellow() { return {1, 1, 0}; }
  static constexpr Color cyan() { return {0, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1}; }

  // The bytes are first taken as channels of up to 255 and then divided, alpha included: 255 gives
  // 1 and 128 about 0.502.
  static constexpr Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Color(r, g, b, a) / 255; }
  /// All three in 0..1.
  static Color fromHsv(float hue, float saturation, float value);
  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> parse(std::string_view text);
  /// "#rrggbbaa".
  std::string toHex() const;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Compares floats exactly. A channel of 0.5 does not survive `toHex` and `parse`, which can only
  // give back a multiple of 1/255.
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
};

// A `t` outside 0..1 goes on past the ends: from 0 to 1 at 1.5 gives 1.5. As alpha is straight,
// halfway from `clear` to `white` is a half-transparent grey; to fade in pure white, start from
// `white().withAlpha(0)`.
constexpr Color lerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color lerp(Color from, Color to, float t) { return lerpUnclamped(from, to, math::clamp01(t)); }

}  // namespace brisk

template <>
struct std::hash<brisk::Color> {
  // Takes the same four channels that `==` compares; a channel added to one must be added to the
  // other.
  size_t operator()(brisk::Color color) const { return brisk::hashOf(color.r, color.g, color.b, color.a); }
};
