/*
 * Decodes UTF-8 one character at a time and classifies code points through GLib. `firstOf` takes
 * at least one byte of a text that is not empty, which is what lets the loops over it end.
 */
#include "Engine/Core/Unicode.h"

#include <glib.h>

#include <array>

namespace brisk::unicode {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t nextLine = 0x85;

}  // namespace

Character firstOf(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const gunichar code = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
  // For malformed or incomplete bytes GLib returns -1 or -2 as a code, and neither is a valid
  // character.
  if (g_unichar_validate(code) == FALSE) return {replacementCharacter, 1};
  return {code, static_cast<std::size_t>(g_unichar_to_utf8(code, nullptr))};
}

std::optional<std::size_t> firstMalformed(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Character character = firstOf(text.substr(at));
    // The replacement character itself takes three bytes.
    if (character.code == replacementCharacter && character.size == 1) return at;
    at += character.size;
  }
  return std::nullopt;
}

// GLib does not count the vertical tab and U+0085 as spaces, so they are added here.
bool isWhiteSpace(char32_t code) { return g_unichar_isspace(code) != FALSE || code == U'\v' || code == nextLine; }

bool isDigit(char32_t code) { return g_unichar_isdigit(code) != FALSE; }

bool isLetter(char32_t code) { return g_unichar_isalpha(code) != FALSE; }

std::string toUpper(std::string_view text) {
  std::string upper;
  while (!text.empty()) {
    const Character character = firstOf(text);
    if (isLetter(character.code)) {
      std::array<char, 6> bytes{};
      upper.append(bytes.data(), g_unichar_to_utf8(g_unichar_toupper(character.code), bytes.data()));
    } else {
      upper += text.substr(0, character.size);
    }
    text.remove_prefix(character.size);
  }
  return upper;
}

}  // namespace brisk::unicode
