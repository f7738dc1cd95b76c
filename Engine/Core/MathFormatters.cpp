/*
 * Turns maths values into short log text; nested vectors go through the fmt formatters, which call
 * back into these overloads.
 */
#include "Engine/Core/MathFormatters.h"

namespace brisk {

std::string toString(Vector2 vector) { return fmt::format("({}, {})", vector.x, vector.y); }
std::string toString(Vector2Int cell) { return fmt::format("({}, {})", cell.x, cell.y); }
std::string toString(Vector3 vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }
std::string toString(Quaternion rotation) { return fmt::format("euler{}", rotation.eulerAngles()); }
std::string toString(Color color) { return color.toHex(); }
std::string toString(const Rect& rect) {
  // A 4 by 2 rectangle at (1, 3) reads "4 x 2 at (1, 3)".
  return fmt::format("{} x {} at {}", rect.width, rect.height, rect.position());
}

}  // namespace brisk
