/*
 * Turns nodes that have been read into typed values, or into a message when the kind does not fit.
 * The readers of `JsonClass` first look the field up and then pass its node to the matching
 * `JsonValue` reader, so a missing field and a wrong kind arrive in the same way. The text forms
 * at the end serve messages and pick their wording by the kind of the node.
 */
#include "Code/Lib/Persistence/Json/JsonValue.h"

#include <cmath>
#include <limits>

#include "Code/Lib/Functional/Exts/Collections.h"
#include "Engine/Core/Format.h"

namespace brisk {

namespace {

// The remainder keeps the sign of the number, so -2.5 leaves -0.5 and is not whole, while -2.0 is.
bool isWhole(float number) { return math::approximately(std::fmod(number, 1.0F), 0); }

std::string summaryOf(const JsonBool& node) { return toText(node.f); }
std::string summaryOf(const JsonLong& node) { return toText(node.f); }
std::string summaryOf(const JsonFloat& node) { return format("{0}", node.f); }
std::string summaryOf(const JsonString& node) { return node.str; }
std::string summaryOf(const JsonEngineObj& node) { return node.guid + ", " + toText(node.obj); }
// Gives only the count, and the overload for objects only the field names, so a message does not
// spell out a whole subtree.
std::string summaryOf(const JsonArray& node) { return toText(node.entries.size()); }

std::string summaryOf(const JsonClass& node) {
  return Exts::mkStr(
      node.fields, [](const auto& field) { return field.first; }, ", ");
}

}  // namespace

JsonResult<std::string> JsonValue::str() const {
  // A string that the reader matched to a registered id is a `JsonEngineObj` by now and is refused
  // here.
  if (const auto* text = as<JsonString>()) return Right(text->str);
  return Left("not a string");
}

JsonResult<float> JsonValue::float_() const {
  if (const auto* number = as<JsonFloat>()) return Right(number->f);
  // Large numbers lose precision: 16777217 becomes 16777216, as a float holds 24 significant bits.
  if (const auto* number = as<JsonLong>()) return Right(static_cast<float>(number->f));
  return Left("not a float");
}

JsonResult<std::int64_t> JsonValue::long_() const {
  if (const auto* number = as<JsonLong>()) return Right(number->f);
  // 3.0 is read as 3, while 3.5 falls through to the message.
  if (const auto* number = as<JsonFloat>(); number && isWhole(number->f)) return Right(math::toLong(number->f));
  return Left("not a long");
}

JsonResult<int> JsonValue::int_() const {
  using Limits = std::numeric_limits<int>;
  // The largest int is no float: written as one, it comes back one greater.
  const std::int64_t largest = std::int64_t{Limits::max()} + (as<JsonFloat>() ? 1 : 0);
  return long_().flatMap([largest](std::int64_t number) -> JsonResult<int> {
    // The limit depends on the node's kind: 2147483648 is refused as a long but let through as a
    // float, being what 2147483647 turns into there.
    if (number < Limits::min() || number > largest) return Left("long out of int range");
    // A double holds every 32-bit integer exactly, so this detour loses nothing within the range.
    return Right(math::toInt(static_cast<double>(number)));
  });
}

JsonResult<bool> JsonValue::bln() const {
  if (const auto* flag = as<JsonBool>()) return Right(flag->f);
  return Left("not a bool");
}

JsonResult<Vector2> JsonValue::vec2() const {
  return class_([](const JsonClass& object) {
    // Both fields must be present and numeric; further fields are ignored. The pair is passed on
    // as constructor arguments, so the order of the look-ups matters.
    return object.float_("x").add(object.float_("y")).map([](auto xy) { return std::make_from_tuple<Vector2>(xy); });
  });
}

JsonResult<Color> JsonValue::color() const {
  return class_([](const JsonClass& object) {
    // Alpha has no default: a color without `a` is a failure.
    const auto channels = object.float_("r").add(object.float_("g")).add(object.float_("b")).add(object.float_("a"));
    return channels.map([](auto rgba) { return std::make_from_tuple<Color>(rgba); });
  });
}

std::string JsonValue::toString() const {
  const auto text = []<class Kind>(const Kind& node) { return shortTypeText<Kind>() + "(" + summaryOf(node) + ")"; };
  return std::visit(text, _node);
}

// Kept as is: logs are matched on these dotted type names.
std::string JsonValue::kindName() const {
  return std::visit([]<class Kind>(const Kind&) { return "Code.Lib." + shortTypeText<Kind>(); }, _node);
}

JsonResult<JsonValue> JsonClass::field(const std::string& name) const { return Exts::getE(fields, name); }

JsonResult<JsonArray> JsonClass::arrayField(const std::string& name) const {
  // Checked apart from the kind, so that the message can tell a missing field from one that is not
  // an array, and so that the index below is used only with a known name.
  if (!fields.contains(name)) return Left("`" + name + "` not found");
  if (const auto* found = fields[name].as<JsonArray>()) return Right(*found);
  return Left("`" + name + "` is not an array");
}

// When the look-up fails, `flatMap` skips the reader and keeps the look-up's message. The readers
// below work alike.
JsonResult<std::string> JsonClass::str(const std::string& name) const { return field(name).flatMap(&JsonValue::str); }

JsonResult<std::int64_t> JsonClass::long_(const std::string& name) const {
  return field(name).flatMap(&JsonValue::long_);
}

JsonResult<int> JsonClass::int_(const std::string& name) const { return field(name).flatMap(&JsonValue::int_); }

JsonResult<float> JsonClass::float_(const std::string& name) const { return field(name).flatMap(&JsonValue::float_); }

JsonResult<bool> JsonClass::bln(const std::string& name) const { return field(name).flatMap(&JsonValue::bln); }

JsonResult<Vector2> JsonClass::vector2(const std::string& name) const { return field(name).flatMap(&JsonValue::vec2); }

JsonResult<Color> JsonClass::color(const std::string& name) const { return field(name).flatMap(&JsonValue::color); }

JsonResult<ReadOnlyList<std::string>> JsonClass::arrayStr(const std::string& name) const {
  // One entry that is not a string fails the whole list, with a message that quotes the entry.
  return array(name, &JsonValue::str);
}

}  // namespace brisk
