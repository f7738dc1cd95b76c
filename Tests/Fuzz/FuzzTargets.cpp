/*
 * Feeds raw bytes to the engine's readers and checks what comes back. Each target passes its input
 * to helpers that parse it, and require() turns a broken promise into a std::logic_error that
 * nothing here catches, so it reaches the caller. Refused input is a normal outcome; what counts
 * is how it is refused.
 */
#include "Tests/Fuzz/FuzzTargets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Code/Lib/Persistence/Json/JsonValue.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/StandardJson.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/Render/Text/TextBlock.h"

namespace brisk {
namespace {

void require(bool holds, const std::string& promise) {
  if (!holds) throw std::logic_error("Broken promise: " + promise);
}

// Defines up to 26 files and drops what is left after Z. "x\n===\ny" gives A = "x" and then
// removes 1 + 5 characters, which leaves B = "y". No separator follows the last piece, so std::min
// keeps remove_prefix within the input.
void defineFiles(std::string_view input) {
  constexpr std::string_view separator = "\n===\n";
  for (char id = 'A'; id <= 'Z' && !input.empty(); ++id) {
    const std::string_view file = input.substr(0, input.find(separator));
    Content::define({id}, std::string(file));
    input.remove_prefix(std::min(input.size(), file.size() + separator.size()));
  }
}

void readStandardJson(std::string_view input) {
  std::string problem;
  const auto json = StandardJson::parse(input, &problem);
  if (!json) return require(!problem.empty(), "refused JSON comes with a reason");
  // Only asks that the written text parses again, not that it gives an equal value.
  require(StandardJson::parse(json->toString()).has_value(), "what is written can be read");
}

// Asks each node for every type, whatever it holds, and discards the answers: the conversions only
// have to return. The recursion goes as deep as the input nests.
void readAsEveryKind(const JsonValue& value) {
  require(!value.toString().empty(), "a node describes itself");
  (void)value.str();
  (void)value.float_();
  (void)value.long_();
  (void)value.int_();
  (void)value.bln();
  (void)value.vec2();
  (void)value.color();
  if (const auto* array = value.as<JsonArray>()) {
    for (const JsonValue& entry : array->entries) readAsEveryKind(entry);
  }
  if (const auto* object = value.as<JsonClass>()) {
    for (const auto& field : object->fields) readAsEveryKind(field.second);
  }
}

void readLevelJson(std::string_view input) {
  const auto noObjects = [](const std::string& /*guid*/) { return Option<IEngineObjGuid*>(); };
  // require() throws a plain std::logic_error, the base of std::invalid_argument, so a promise
  // broken in here still passes this catch.
  try {
    const auto result = JsonValue::deserializeValue(input, noObjects);
    if (result.isRight()) readAsEveryKind(result.right());
  } catch (const std::invalid_argument&) {
    // Its answer to a field name that is repeated.
  }
}

void readMarkup(std::string_view source) {
  const Markup markup = Markup::parse(source);
  require(!markup.spans.empty() && markup.spans.front().start == 0, "the first span starts at 0");
  // Equal starts count as out of order too: 0, 4, 4 fails, while 0, 4, 9 passes.
  const auto isOutOfOrder = [](const Markup::Span& a, const Markup::Span& b) { return a.start >= b.start; };
  require(std::ranges::adjacent_find(markup.spans, isOutOfOrder) == markup.spans.end(), "spans move on");
  for (const Markup::Span& span : markup.spans) {
    require(span.scale >= Markup::minScale && span.scale <= Markup::maxScale, "a size stays within its limits");
  }
}

// The two lowest bits pick the box, the next four one style setting each, and the top two are
// ignored. 38 (binary 100110) gives the box {1, 1}, Start, wrapping, shrinking and an outline of
// 0.13.
TextBlock blockStyledBy(unsigned char bits) {
  constexpr std::array<Vector2, 4> boxes{{{200, 60}, {0, 0}, {1, 1}, {40, 900}}};
  TextBlock block;
  block.setBox(boxes[bits % boxes.size()]);
  block.setStyle({.alignment = (bits & 4) != 0 ? TextAlignment::Start : TextAlignment::Center,
                  .wrap = (bits & 8) == 0,
                  .shrinkToFit = (bits & 16) == 0,
                  .outline = (bits & 32) != 0 ? 0.13F : 0});
  return block;
}

}  // namespace

void fuzzContent(std::string_view input) {
  Content::open("Tests/Fuzz/Library");
  defineFiles(input);
  for (const std::string& mistake : Content::checkAll()) {
    require(mistake.find(".yaml:") != std::string::npos, "a mistake names its file and line, unlike: " + mistake);
  }
  Content::close();
}

void fuzzJson(std::string_view input) {
  readStandardJson(input);
  readLevelJson(input);
}

void fuzzText(std::string_view input) {
  // front() and substr(1) below need at least one byte.
  if (input.empty()) return;
  readMarkup(input.substr(1));

  TextBlock block = blockStyledBy(static_cast<unsigned char>(input.front()));
  block.setText(input.substr(1));
  for (const float measure : {block.preferredSize().x, block.preferredHeight(100), block.fittedSize(),
                              block.fittedExtent().x, block.fittedExtent().y}) {
    require(std::isfinite(measure) && measure >= 0, "a measure is a finite number, and not negative");
  }
  DrawList list;
  block.draw(list, {}, Color::white());
}

}  // namespace brisk
