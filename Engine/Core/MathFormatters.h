/*
 * Connects the maths types to fmt: each specialisation inherits one shared formatter, whose
 * `format` calls the `toString` overload for that type. A further type needs both an overload and
 * a specialisation.
 */
#pragma once

#include <fmt/core.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2Int.h"

namespace brisk {

/// The forms in which log messages show the maths types; `fmt::format("{}", value)` gives the same.
std::string toString(Vector2 vector);
std::string toString(Vector2Int cell);
std::string toString(Vector3 vector);
std::string toString(Quaternion rotation);
std::string toString(Color color);
std::string toString(const Rect& rect);

struct MathFormatter {
  // Consumes nothing, so a plain `{}` works, while a specification such as `{:.2f}` is an error.
  static constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }

  template <class T>
  auto format(const T& value, fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", toString(value));
  }
};

}  // namespace brisk

// A specialisation must be visible before the first use that formats its type.
template <>
struct fmt::formatter<brisk::Vector2> : brisk::MathFormatter {};
template <>
struct fmt::formatter<brisk::Vector2Int> : brisk::MathFormatter {};
template <>
struct fmt::formatter<brisk::Vector3> : brisk::MathFormatter {};
template <>
struct fmt::formatter<brisk::Quaternion> : brisk::MathFormatter {};
template <>
struct fmt::formatter<brisk::Color> : brisk::MathFormatter {};
template <>
struct fmt::formatter<brisk::Rect> : brisk::MathFormatter {};
