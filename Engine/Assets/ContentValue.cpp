/*
 * Reads parsed nodes as typed values and throws a located error when a node is not what was asked
 * for. Each value pairs a node with the scope that gives its `$parameters` their meaning, and
 * hands that scope on to the items, entries and found values made from it. It owns neither, so
 * both must outlive it.
 */
#include "Engine/Assets/ContentValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Assets/ContentLoad.h"
#include "Engine/Assets/ContentNode.h"
#include "Engine/Assets/ValueType.h"

namespace brisk {
namespace {

using Shape = ContentNode::Shape;

// The whole text must be the number: "12px" stops at the p and gives nothing, as does "1.5" for an
// integer. A quoted number is text, and one too large for `Number` gives nothing either.
template <class Number>
std::optional<Number> parse(const ContentNode& node) {
  if (node.shape != Shape::Scalar || node.quoted) return std::nullopt;
  Number number{};
  const char* end = node.text.data() + node.text.size();
  const auto result = std::from_chars(node.text.data(), end, number);
  return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

// Finishes the "found ..." half of an error. The blank case mentions colours because an unquoted #
// turns the rest of the line into a comment and leaves no value.
std::string describe(const ContentNode& node) {
  switch (node.shape) {
    case Shape::Blank:
      return "nothing (write {} for an empty map, and put a \"#colour\" in quotes)";
    case Shape::Scalar:
      return "\"" + node.text + "\"";
    case Shape::List:
      return fmt::format("a list of {}", node.items.size());
    case Shape::Map:
      break;
  }
  return "a map";
}

}  // namespace

ContentValue::ContentValue(const ContentNode& node, const ContentScope& scope) : _node(&node), _scope(&scope) {
  // Only a plain scalar is a parameter; a quoted "$5" stays text. The whole value is then
  // replaced, scope included, so names inside the argument are still resolved where the argument
  // was written, and later errors point there. One step is enough, because the argument was itself
  // resolved when it was made.
  if (!isScalar() || node.quoted || !node.text.starts_with('$')) return;
  const std::string_view name = std::string_view(node.text).substr(1);
  const auto found = std::find_if(scope.parameters.begin(), scope.parameters.end(),
                                  [name](const auto& parameter) { return parameter.name == name; });
  if (found == scope.parameters.end()) fail("unknown parameter " + node.text);
  *this = found->value;
}

bool ContentValue::isScalar() const { return _node->shape == Shape::Scalar; }
bool ContentValue::isList() const { return _node->shape == Shape::List; }
bool ContentValue::isMap() const { return _node->shape == Shape::Map; }
bool ContentValue::isWord(std::string_view word) const { return isScalar() && !_node->quoted && _node->text == word; }

const std::string& ContentValue::text() const {
  if (!isScalar()) failExpecting("text");
  // It would end the text early wherever the text meets C, as in the fonts and the logs.
  if (_node->text.find('\0') != std::string::npos) fail("a text must not hold a NUL");
  return _node->text;
}

bool ContentValue::boolean() const {
  // Needs the bare word: a quoted "true" is refused.
  if (!isWord("true") && !isWord("false")) failExpecting("true or false");
  return isWord("true");
}

double ContentValue::number() const {
  const auto number = parse<double>(*_node);
  // Written as a negated comparison so that NaN fails too, being neither below nor above the
  // limit. `from_chars` accepts "nan" and "inf", and 1e39 fits a double but not a float.
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) failExpecting("a number");
  return *number;
}

std::int64_t ContentValue::integer(std::int64_t min, std::int64_t max) const {
  const auto number = parse<std::int64_t>(*_node);
  if (!number) failExpecting("a whole number");
  // With a range of 0 to 255, 300 gives: expected a whole number from 0 to 255, found "300".
  if (*number < min || *number > max) failExpecting(fmt::format("a whole number from {} to {}", min, max));
  return *number;
}

std::size_t ContentValue::choice(std::span<const std::string_view> names) const {
  // Quoted and plain text match alike here, unlike in `isWord`. Anything but a scalar counts as
  // not found and gets the same error.
  const auto found = isScalar() ? std::find(names.begin(), names.end(), _node->text) : names.end();
  if (found == names.end()) failExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

std::vector<ContentValue> ContentValue::items() const {
  if (!isList()) failExpecting("a list");
  std::vector<ContentValue> items;
  items.reserve(_node->items.size());
  for (const ContentNode& item : _node->items) items.emplace_back(item, *_scope);
  return items;
}

std::vector<ContentValue> ContentValue::items(std::size_t count) const {
  // The count is compared on the node, before any item is built, so a wrong length is reported
  // ahead of an unknown parameter inside the list.
  if (!isList() || _node->items.size() != count) failExpecting(fmt::format("a list of {}", count));
  return items();
}

std::vector<ContentEntry> ContentValue::entries() const {
  if (!isMap()) failExpecting("a map");
  std::vector<ContentEntry> entries;
  entries.reserve(_node->items.size() / 2);
  for (std::size_t i = 0; i + 1 < _node->items.size(); i += 2) {
    // Keys become values as well, so a plain `$name` key is replaced by its parameter here,
    // whereas `find` compares keys as written.
    entries.push_back({{_node->items[i], *_scope}, {_node->items[i + 1], *_scope}});
  }
  return entries;
}

std::optional<ContentValue> ContentValue::find(std::string_view key) const {
  // Gives nothing both for a missing key and for a node that is no map; a caller that needs a map
  // must check for it.
  const ContentNode* found = _node->find(key);
  return found ? std::optional(ContentValue(*found, *_scope)) : std::nullopt;
}

void ContentValue::loadInto(void* target, const ValueType& type) const {
  // Lives until `type.load` returns, so values loaded from within that call are nested inside this
  // one. The location is recorded before the load starts.
  const ContentLoad::Nesting nesting(*this);
  _scope->load.rememberLocation(target, type, location());
  type.load(target, *this);
}

ContentLocation ContentValue::location() const { return _node->location; }

void ContentValue::fail(std::string_view what) const { throw ContentError(location().describe(what)); }

void ContentValue::failExpecting(std::string_view expected) const {
  fail(fmt::format("expected {}, found {}", expected, describe(*_node)));
}

}  // namespace brisk
