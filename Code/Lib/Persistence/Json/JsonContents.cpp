/*
 * Walks UTF-8 text by decoding the character at a byte position and moving on by its size. The
 * preview for messages works on copies of the position, so asking for it moves nothing.
 */
#include "Code/Lib/Persistence/Json/JsonContents.h"

#include <fmt/core.h>

#include "Engine/Core/Unicode.h"

namespace brisk {

namespace {

constexpr int previewReach = 20;
constexpr char32_t largestSingleUnit = 0xFFFF;

}  // namespace

char32_t JsonContents::current() const { return unicode::firstOf(_json.substr(_idx)).code; }

void JsonContents::advance() { _idx += unicode::firstOf(_json.substr(_idx)).size; }

bool JsonContents::skip(char32_t expected) {
  if (current() != expected) return false;
  advance();
  return true;
}

void JsonContents::skipWhile(bool (*matches)(char32_t)) {
  while (!ended() && matches(current())) advance();
}

void JsonContents::skipSpaces() { skipWhile(unicode::isWhiteSpace); }

std::string JsonContents::debugPreview() const {
  JsonContents previewStart(_json);
  std::size_t codeUnits = 0;
  std::size_t characters = 0;
  for (JsonContents walker(_json); walker._idx < _idx; walker.advance()) {
    // Characters beyond 0xFFFF take two 16-bit units, so this count can differ from the byte
    // index.
    codeUnits += walker.current() > largestSingleUnit ? 2 : 1;
    // Trails the walker by 20 characters: with 25 before the position, it has moved 5 times.
    if (++characters > previewReach) previewStart.advance();
  }

  JsonContents next = *this;
  next.advance();
  JsonContents previewEnd = next;
  for (int i = 0; i < previewReach; ++i) previewEnd.advance();

  return fmt::format("...{}<color=red>{}</color>{}... at {}", since(previewStart), next.since(*this),
                     previewEnd.since(next), codeUnits);
}

}  // namespace brisk
