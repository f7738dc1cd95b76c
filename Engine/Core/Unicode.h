#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Characters of UTF-8 text, classified the same way in every locale.
namespace brisk::unicode {

struct Character {
  char32_t code = 0;
  /// In bytes.
  std::size_t size = 0;
};

/// An empty text gives a size of 0, and a malformed byte the replacement character.
Character firstOf(std::string_view text);

/// The byte offset of the first malformed byte, or nothing when all of `text` is UTF-8.
std::optional<std::size_t> firstMalformed(std::string_view text);

bool isWhiteSpace(char32_t code);
bool isDigit(char32_t code);
bool isLetter(char32_t code);

/// Character by character; malformed bytes stay as they are.
std::string toUpper(std::string_view text);

}  // namespace brisk::unicode
