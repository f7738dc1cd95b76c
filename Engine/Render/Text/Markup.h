#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace brisk {

/// A text with its tags taken out.
struct Markup {
  /// What the tags say about the bytes from `start` up to the next span.
  struct Span {
    std::size_t start = 0;
    float scale = 1;
    std::optional<Color> color;
  };

  static constexpr float minScale = 0.05f;
  static constexpr float maxScale = 5;

  /// Reads `<size=60%>`, `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=red>` and their closing tags. A tag that is
  /// not closed holds to the end; a closing tag with nothing to close is dropped; anything else is text. A size is a
  /// share of the label's own, also inside another size. Takes any bytes.
  static Markup parse(std::string_view source);

  /// The span that holds at a byte of `text`.
  const Span& spanAt(std::size_t offset) const;
  /// What a reader sees: `text` less the spans coloured wholly transparent, which only hold room.
  std::string visibleText() const;

  std::string text;
  /// Never empty: the first starts at 0, and each later one further on.
  std::vector<Span> spans{Span{}};
};

}  // namespace brisk
