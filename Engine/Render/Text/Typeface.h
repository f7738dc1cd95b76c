#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Text/TextLayout.h"

struct _cairo;

namespace brisk {

struct Markup;

/// A font with its fallbacks for one language: turns texts into layouts.
class Typeface {
 public:
  struct Wrapping {
    /// In ems.
    float width = 0;
    /// Whether a word that is wider than that is broken, or sticks out.
    bool breaksWords = false;
  };

  /// For a `TextStyle::font` in the current `TextLocale`. Lives as long as the process.
  static Typeface& of(const std::string& font);

  Typeface(const std::string& font, const std::string& language);
  ~Typeface();

  /// `markup.text` is valid UTF-8.
  TextLayout shape(const Markup& markup, float lineSpacing, std::optional<Wrapping> wrapping);
  /// One line of digits and the signs that go with them ("+1.2K", "3/10"), put together from remembered pairs of
  /// characters at a hundredth of the cost of shaping; nothing for any other text.
  std::optional<TextLayout> setNumber(std::string_view text);
  /// Whether `text` is such a number.
  static bool isNumber(std::string_view text);

  /// Adds the outlines of `text` to a Cairo path, one unit to the em, from the top left of the font's own line.
  /// Returns that line's size.
  Vector2 trace(_cairo* context, std::string_view text);

  /// The characters of `text` that no installed font has, each once, for the content check.
  std::vector<std::string> missingCharacters(std::string_view text);

  /// How often any text was shaped so far.
  static std::uint64_t shapingsSoFar();
  /// Whether a line that ends in `before` and a next one that starts with `after` break a word: two letters of a
  /// script that sets spaces between its words, or Japanese or Chinese that their rules keep together, such as a
  /// small kana and the sound before it.
  static bool splitsAWord(char32_t before, char32_t after);
  /// A kana or a kanji, which a line of Japanese or Chinese must not leave alone.
  static bool isJapaneseOrChinese(char32_t character);

 private:
  static constexpr std::string_view numberCharacters = "0123456789.,:/+-% xKMBT";

  /// A character as it is set before a given other one, kerning included.
  struct Step {
    const Glyph* glyph = nullptr;
    float advance = 0;
  };

  const Step& stepOf(std::size_t character, std::size_t next);

  struct Shaper;
  std::unique_ptr<Shaper> _shaper;
  /// The last column is for the end of the text.
  std::array<std::array<std::optional<Step>, numberCharacters.size() + 1>, numberCharacters.size()> _steps;
};

/// `text` with every byte that is not UTF-8 replaced, and cut to a length that no screen could show anyway.
std::string displayableText(std::string_view text);

}  // namespace brisk
