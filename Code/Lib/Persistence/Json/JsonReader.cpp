/*
 * Parses the JSON dialect by recursive descent. `deserializeValue` offers a position to one parser
 * after another, and the array and object parsers call it again for what they contain. Positions
 * are passed by value, so a parser that declines leaves its caller where it was, and one that
 * succeeds hands back the position to go on from. The first error ends the whole read and is
 * passed up unchanged.
 */
#include "Code/Lib/Persistence/Json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Unicode.h"

namespace brisk {

namespace {

std::string located(const std::string& problem, const JsonContents& at, const char* gap = "    ") {
  return problem + gap + "[" + at.debugPreview() + "]";
}

std::string didNotParse(const char* kind, std::string_view text, const JsonContents& at) {
  return located(fmt::format("did not parse {}: `{}`", kind, text), at);
}

JsonReader::Parsed parsed(JsonValue::Node node, const JsonContents& after) {
  return {JsonValue(std::move(node)), after};
}

/// Takes the text up to the closing quote, or to the end if there is none. A backslash shields the next character,
/// and both are kept.
std::string takeQuoted(JsonContents& at) {
  const JsonContents start = at;
  while (!at.ended() && at.current() != '"') {
    // Stepping over the backslash first makes the next step take the shielded character unseen: in
    // `a\"b` the inner quote does not end the text.
    at.skip('\\');
    at.advance();
  }
  std::string text(at.since(start));
  at.advance();
  return text;
}

template <class Number>
Option<Number> parseNumber(std::string_view text) {
  Number number = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
  // Demanding that all of the text is used refuses input such as `1.2.3`, where the conversion
  // stops at the second dot.
  return Some::opt(error == std::errc() && stop == text.end(), number);
}

/// A float too small to tell from 0 is 0; one too large is refused.
Option<float> parseFloat(std::string_view text) {
  // The conversion reports too large and too small alike as out of range, so the wider type tells
  // them apart: a 1 after fifty decimal zeros becomes 0, while a 1 with forty zeros before the dot
  // stays an error. Malformed text fails both times.
  return parseNumber<float>(text).orElse([text] {
    return parseNumber<long double>(text).flatMap([](long double wide) { return Some::opt(std::abs(wide) < 1, 0.0F); });
  });
}

bool equalsIgnoringCase(std::string_view word, std::string_view lowerCase) {
  const auto sameLetter = [](char any, char lower) { return any == lower || any == lower - 'a' + 'A'; };
  // Given both ends, the comparison also covers the lengths, so `tru` does not match `true`.
  return std::equal(word.begin(), word.end(), lowerCase.begin(), lowerCase.end(), sameLetter);
}

}  // namespace

JsonResult<JsonValue> JsonValue::deserializeValue(std::string_view text, const FindEngineObj& lookup) {
  return JsonReader(lookup).deserializeValue(JsonContents(text)).map(&JsonReader::Parsed::first);
}

JsonResult<JsonReader::Parsed> JsonReader::deserializeValue(JsonContents at) const {
  at.skipSpaces();
  if (at.ended()) return Left("unexpected end");
  // The outermost value has depth 0, so 256 brackets may be open at once and the 257th is refused.
  // Plain values are still read at the deepest level.
  if (_depth == maxDepth && (at.current() == '[' || at.current() == '{')) return Left(located("nested too deeply", at));

  // Each kind starts with different characters, so at most one parser answers anything but
  // `nothing`, and the order does not affect the result.
  for (const auto parser :
       {&JsonReader::array, &JsonReader::object, &JsonReader::string, &JsonReader::number, &JsonReader::boolean}) {
    const Step step = (this->*parser)(at);
    if (step.isA()) return Left(step.unsafeGetA());
    if (step.isC()) return Right(step.unsafeGetC());
  }
  return Left("not a value");
}

// The deeper count lives in a copy, so it needs no resetting when an inner value ends or fails.
JsonReader JsonReader::nested() const {
  JsonReader inner = *this;
  ++inner._depth;
  return inner;
}

// Kept as is: logs are matched on the "bad end" texts, their numbers and blanks included.
JsonReader::Step JsonReader::array(JsonContents at) const {
  if (!at.skip('[')) return nothing;
  std::vector<JsonValue> entries;
  // Testing for the closing bracket before each entry accepts both `[ ]` and the trailing comma of
  // `[1,]`.
  for (at.skipSpaces(); !at.skip(']'); at.skipSpaces()) {
    if (at.ended()) return located("bad end array3", at, "   ");
    const auto entry = nested().deserializeValue(at);
    if (entry.isLeft()) return entry.left();
    std::tie(entries.emplace_back(), at) = entry.right();
    at.skipSpaces();
    // Only looks at a closing bracket and leaves it for the loop condition to take. `[1 2]` fails
    // here, at the 2.
    if (!at.skip(',') && at.current() != ']') return located("bad end array2", at);
  }
  return parsed(JsonArray{std::move(entries)}, at);
}

JsonReader::Step JsonReader::object(JsonContents at) const {
  if (!at.skip('{')) return nothing;
  OrderedMap<std::string, JsonValue> fields;
  for (at.skipSpaces(); !at.skip('}'); at.skipSpaces()) {
    if (at.ended()) return located("bad end class3", at);
    if (!at.skip('"')) return located("bad end class2", at);
    const std::string name = takeQuoted(at);
    at.skipSpaces();
    if (!at.skip(':')) return located("no ':' after a field name", at);

    const auto value = nested().deserializeValue(at);
    if (value.isLeft()) return value.left();
    // Must come before the assignment below, which would replace the earlier value. As the value
    // has been read by now, an error inside it is reported rather than the repetition.
    if (fields.contains(name)) throw std::invalid_argument("The field `" + name + "` is repeated");
    std::tie(fields[name], at) = value.right();
    at.skipSpaces();
    if (!at.skip(',') && at.current() != '}') return located("bad end class", at);
  }
  return parsed(JsonClass{std::move(fields)}, at);
}

JsonReader::Step JsonReader::string(JsonContents at) const {
  if (!at.skip('"')) return nothing;
  std::string text = takeQuoted(at);
  // Any string value that equals a registered id becomes an engine object here, whatever the field
  // was meant for. Field names are not looked up.
  if (IEngineObjGuid* found = _lookup(text).getOrElse(nullptr)) {
    return parsed(JsonEngineObj{found->asEngineObj(), found->guid()}, at);
  }
  return parsed(JsonString{std::move(text)}, at);
}

JsonReader::Step JsonReader::number(JsonContents at) const {
  const JsonContents start = at;
  if (!at.skip('-') && !unicode::isDigit(at.current())) return nothing;
  at.skipWhile([](char32_t code) { return unicode::isDigit(code) || code == '.'; });

  const std::string_view text = at.since(start);
  // The dot alone decides the kind: `3` is a long and `3.0` a float. A whole number too large for
  // 64 bits is an error and does not fall back to a float.
  if (text.find('.') != std::string_view::npos) {
    if (const auto value = parseFloat(text)) return parsed(JsonFloat{*value}, at);
    return didNotParse("float", text, at);
  }
  if (const auto value = parseNumber<std::int64_t>(text)) return parsed(JsonLong{*value}, at);
  return didNotParse("long", text, at);
}

JsonReader::Step JsonReader::boolean(JsonContents at) const {
  const JsonContents start = at;
  if (!at.skip('t') && !at.skip('f')) return nothing;
  // Takes the whole run of letters, so that `truest` is refused instead of being read as true with
  // `st` left over.
  at.skipWhile(unicode::isLetter);

  const std::string_view word = at.since(start);
  const bool isTrue = equalsIgnoringCase(word, "true");
  if (isTrue || equalsIgnoringCase(word, "false")) return parsed(JsonBool{isTrue}, at);
  return didNotParse("bool", word, at);
}

}  // namespace brisk
