#pragma once

#include <string>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Color.h"

namespace brisk {

/// `Start` and `End` are left and right, swapped for text that runs from right to left.
enum class TextAlignment { Left, Center, Right, Start, End };
enum class TextVerticalAlignment { Top, Middle, Bottom };

/// How a text is set. The defaults are white Lato Black without an outline.
struct TextStyle {
  /// A family and weight, as in "Lato Bold"; empty for the game's own face. Missing characters come from other faces.
  std::string font;
  /// The height of an em, in the units of the box.
  float size = 17;
  TextAlignment alignment = TextAlignment::Center;
  TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
  /// Breaks lines at the box's width.
  bool wrap = true;
  /// Lowers the size until the text fits its box without a broken word, but not below `minSize`, nor below the
  /// legible size that the text's owner sets (`TextBlock::setLegibleSize`).
  bool shrinkToFit = true;
  float minSize = 0;
  /// A factor on the distance between lines.
  float lineSpacing = 1;
  /// Reads `<size>` and `<color>` tags.
  bool markup = true;
  /// In ems, at most 0.2. The game's look is 0.13.
  float outline = 0;
  /// The ink of the outline and of the shadow.
  Color outlineColor = Color::fromBytes(0x23, 0x20, 0x4A);
  /// How far below the text a copy of its outlined shape lies, in ems. The game's look is 0.07.
  float shadow = 0;

  bool operator==(const TextStyle&) const = default;

  AUTHORED_FIELDS(font, size, alignment, verticalAlignment, wrap, shrinkToFit, minSize, lineSpacing, markup, outline,
                  outlineColor, shadow);
};

}  // namespace brisk
