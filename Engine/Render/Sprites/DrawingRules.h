#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "Engine/Core/Vector2.h"

namespace brisk {

/// A drawing that breaks a rule of what the game's SVG may hold, at the line that breaks it.
class DrawingRefusal : public std::runtime_error {
 public:
  DrawingRefusal(int line, const std::string& what) : std::runtime_error(what), _line(line) {}

  int line() const { return _line; }

 private:
  int _line;
};

/// What an SVG file may hold, so that the rasteriser neither stalls nor aborts on it: a list of the elements,
/// attributes and style properties that the game's drawings use, bounds on what the rasteriser sizes or divides by, and
/// one on how much it paints, against the drawing's own area.
/// Anything else is refused, even what librsvg would draw, so that a new way of costing much is refused before anyone
/// has met it.
namespace DrawingRules {

/// Far more than any drawing of ours takes (3.4 KB at most), and read before anything of the file is parsed.
constexpr std::size_t mostBytes = 64 * 1024;

/// Throws `DrawingRefusal` at the first rule that `source` breaks. `size` is the drawing's own, which the sizes in it
/// are bounded by.
void enforce(const std::string& source, Vector2 size);

}  // namespace DrawingRules
}  // namespace brisk
