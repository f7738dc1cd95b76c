/*
 * Breaks identifiers into words, capitalizes text and parses integers. Word breaks are found byte
 * by byte with ASCII tests, while capitalizing goes through the engine's Unicode helpers, because
 * a first character can take several bytes.
 */
#include "Code/Lib/Functional/Exts/Strings.h"

#include <charconv>
#include <stdexcept>

#include "Engine/Core/Unicode.h"

namespace brisk::Exts {

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWord(std::string_view text, std::size_t at) {
  if (at == 0 || !isUpper(text[at])) return false;
  const char previous = text[at - 1];
  // The last capital of a run starts a word if a small letter follows. In `XPBoost` the `B` stands
  // between `P` and `o` and gets a space; the `P` before it does not.
  const bool endsAcronym = isUpper(previous) && at + 1 < text.size() && isLower(text[at + 1]);
  return isLower(previous) || isDigit(previous) || endsAcronym;
}

template <class Integer>
Option<Integer> parseInteger(std::string_view text) {
  constexpr std::string_view whiteSpace = " \t\n\v\f\r";
  const std::size_t start = text.find_first_not_of(whiteSpace);
  if (start == std::string_view::npos) return None;
  text = text.substr(start, text.find_last_not_of(whiteSpace) + 1 - start);
  // `std::from_chars` takes a minus but no plus. The plus goes only before a digit, or `+-5` would
  // read as -5.
  if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);

  Integer number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Parsing must also reach the end: `12abc` stops after 12 and gives none.
  return Some::opt(error == std::errc() && stop == end, number);
}

}  // namespace

std::string pascalCaseToWords(std::string_view identifier) {
  std::string words;
  for (std::size_t at = 0; at < identifier.size(); ++at) {
    if (startsWord(identifier, at)) words += ' ';
    words += identifier[at];
  }
  return words;
}

std::string capitalized(std::string_view text) {
  if (text.empty()) throw std::out_of_range("An empty text has no first character");
  const unicode::Character first = unicode::firstOf(text);
  return unicode::toUpper(text.substr(0, first.size)).append(text.substr(first.size));
}

Option<int> parseInt(std::string_view text) { return parseInteger<int>(text); }

}  // namespace brisk::Exts
