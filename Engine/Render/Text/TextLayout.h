#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

class Glyph;

/// A shaped text, broken into lines but not yet aligned. All lengths are in ems, so it holds for every size.
struct TextLayout {
  struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// From the left end of its line's baseline, y up.
    Vector2 position{0, 0};
    float scale = 1;
    std::optional<Color> color;
  };

  struct Line {
    /// One past its last glyph; it starts where the line before ends.
    std::size_t endGlyph = 0;
    float width = 0;
    /// Below the top of the text.
    float baseline = 0;
    bool rightToLeft = false;
    /// Where it starts in the text that was shaped, its tags taken out, in bytes.
    std::size_t startByte = 0;
  };

  /// Ends a line at the last glyph. Every script gets the same line, which centres a Latin capital, and not the very
  /// different ones that their fonts ask for; `leading` is extra room above and below for scripts that stack marks.
  void endLine(float width, float scale, float leading, float spacing, bool rightToLeft, std::size_t startByte = 0);

  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
  Vector2 extent{0, 0};
  /// False when no width would change the lines.
  bool wrappable = true;
};

}  // namespace brisk
