#include "Engine/Core/StandardJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace brisk {
namespace {

using Document = nlohmann::ordered_json;

StandardJson fromDocument(const Document& document) {
  if (document.is_array()) {
    StandardJson::Array items;
    for (const Document& item : document) items.push_back(fromDocument(item));
    return items;
  }
  if (document.is_object()) {
    StandardJson::Object members;
    for (const auto& member : document.items()) members.emplace_back(member.key(), fromDocument(member.value()));
    return members;
  }
  if (document.is_string()) return document.get<std::string>();
  if (document.is_boolean()) return document.get<bool>();
  const bool tooLargeForInteger = document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>());
  if (document.is_number_float() || tooLargeForInteger) return document.get<double>();
  if (document.is_number()) return document.get<int64_t>();
  return {};
}

Document toDocument(const StandardJson& json) {
  if (const auto* items = json.asArray()) {
    Document array = Document::array();
    for (const StandardJson& item : *items) array.push_back(toDocument(item));
    return array;
  }
  if (const auto* members = json.asObject()) {
    Document object = Document::object();
    for (const auto& [name, value] : *members) object[name] = toDocument(value);
    return object;
  }
  if (const auto* text = json.asString()) return *text;
  if (const auto flag = json.asBool()) return *flag;
  if (const auto integer = json.asInteger()) return *integer;
  if (const auto number = json.asNumber()) return *number;
  return nullptr;
}

bool refuseDeepNesting(int depth, Document::parse_event_t event, Document& /*parsed*/) {
  const bool opens = event == Document::parse_event_t::object_start || event == Document::parse_event_t::array_start;
  if (opens && depth >= StandardJson::maxDepth) throw std::range_error("nested too deeply");
  return true;
}

double withSameDigits(float number) {
  const std::string digits = fmt::format("{}", number);
  double widened = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  return widened;
}

template <class T>
std::optional<T> copyOf(const T* value) {
  return value != nullptr ? std::optional(*value) : std::nullopt;
}

}  // namespace

StandardJson::StandardJson() = default;
StandardJson::StandardJson(bool flag) : _value(flag) {}
StandardJson::StandardJson(float number) : _value(withSameDigits(number)) {}
StandardJson::StandardJson(double number) : _value(number) {}
StandardJson::StandardJson(const char* text) : _value(std::string(text)) {}
StandardJson::StandardJson(std::string_view text) : _value(std::string(text)) {}
StandardJson::StandardJson(std::string text) : _value(std::move(text)) {}
StandardJson::StandardJson(Array items) : _value(std::move(items)) {}
StandardJson::StandardJson(Object members) : _value(std::move(members)) {}

std::optional<StandardJson> StandardJson::parse(std::string_view text, std::string* problem) {
  try {
    return fromDocument(Document::parse(text, refuseDeepNesting));
  } catch (const std::exception& error) {
    if (problem != nullptr) *problem = error.what();
    return std::nullopt;
  }
}

std::string StandardJson::toString() const {
  return toDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::optional<bool> StandardJson::asBool() const { return copyOf(std::get_if<bool>(&_value)); }
std::optional<int64_t> StandardJson::asInteger() const { return copyOf(std::get_if<int64_t>(&_value)); }

std::optional<double> StandardJson::asNumber() const {
  if (const auto integer = asInteger()) return static_cast<double>(*integer);
  return copyOf(std::get_if<double>(&_value));
}

const std::string* StandardJson::asString() const { return std::get_if<std::string>(&_value); }
const StandardJson::Array* StandardJson::asArray() const { return std::get_if<Array>(&_value); }
const StandardJson::Object* StandardJson::asObject() const { return std::get_if<Object>(&_value); }

const StandardJson* StandardJson::find(std::string_view member) const {
  if (const Object* members = asObject()) {
    for (const auto& [name, value] : *members) {
      if (name == member) return &value;
    }
  }
  return nullptr;
}

bool StandardJson::operator==(const StandardJson& other) const { return _value == other._value; }

}  // namespace brisk
