/*
 * Turns JSON text into a tree of values and back. For parsing, nlohmann's SAX reader sends events
 * to a builder, which keeps a stack of the arrays and objects still open: a finished value goes
 * into the innermost one, or becomes the result when none is open. For writing, the tree is walked
 * recursively and the library formats only the scalars and member names. The depth limit is
 * checked while parsing, not while writing.
 */
#include "Engine/Core/StandardJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_map>

namespace brisk {
namespace {

using Document = nlohmann::ordered_json;

std::string scalarText(const Document& scalar) {
  // The library's default error handler would throw on a string that is not UTF-8.
  return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

/// Member by member, without building a document: its objects would search for every name.
void write(const StandardJson& json, std::string& text) {
  if (const auto* items = json.asArray()) {
    text += '[';
    for (std::size_t i = 0; i < items->size(); ++i) {
      if (i > 0) text += ',';
      write((*items)[i], text);
    }
    text += ']';
  } else if (const auto* members = json.asObject()) {
    text += '{';
    for (std::size_t i = 0; i < members->size(); ++i) {
      if (i > 0) text += ',';
      text += scalarText((*members)[i].first);
      text += ':';
      write((*members)[i].second, text);
    }
    text += '}';
  } else if (const auto* string = json.asString()) {
    text += scalarText(*string);
  } else if (const auto flag = json.asBool()) {
    text += scalarText(*flag);
  } else if (const auto integer = json.asInteger()) {
    // Asked before `asNumber`, which accepts integers too: through it 5 would be written as 5.0,
    // and integers beyond 2^53 could lose digits.
    text += scalarText(*integer);
  } else if (const auto number = json.asNumber()) {
    text += scalarText(*number);
  } else {
    text += "null";
  }
}

/// Builds the value as the text is read. An object remembers where each of its names is, so that a name that comes
/// again replaces the value in its first place without a search: a text with many members takes linear time.
class Builder final : public nlohmann::json_sax<Document> {
 public:
  // Moves the value out, so it is to be called once, after a successful parse.
  StandardJson result() { return std::move(_result); }
  const std::string& problem() const { return _problem; }

  bool null() override { return add({}); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(number_integer_t number) override { return add(number); }
  bool number_unsigned(number_unsigned_t number) override {
    // From 9223372036854775808 up a number no longer fits `int64_t`; it is kept as a double, which
    // may round its last digits.
    return std::in_range<int64_t>(number) ? add(static_cast<int64_t>(number)) : add(static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t& /*text*/) override { return add(number); }
  bool string(string_t& text) override { return add(std::move(text)); }
  bool binary(binary_t& /*bytes*/) override { return add({}); }

  bool start_object(std::size_t /*size*/) override { return open(Open::Kind::Object); }
  bool key(string_t& name) override {
    // The name waits here until its value is complete. A nested object gets an entry of its own,
    // so its names do not overwrite this one.
    _open.back().name = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t /*size*/) override { return open(Open::Kind::Array); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    _problem = error.what();
    return false;
  }

 private:
  struct Open {
    enum class Kind { Object, Array } kind;
    StandardJson::Object members;
    StandardJson::Array items;
    // Index in `members` of each name. Members are only appended or overwritten in place, so an
    // index stays right.
    std::unordered_map<std::string, std::size_t> places;
    std::string name;
  };

  bool open(Open::Kind kind) {
    if (_open.size() >= StandardJson::maxDepth) {
      // Returning false ends the parse without a call to `parse_error`, so the reason has to be
      // set here. With 128 containers open, the next one is refused.
      _problem = "nested too deeply";
      return false;
    }
    _open.push_back({.kind = kind});
    return true;
  }

  bool close() {
    // Taken off the stack first, so that `add` puts it into the container around it and not into
    // itself.
    Open closed = std::move(_open.back());
    _open.pop_back();
    if (closed.kind == Open::Kind::Array) return add(std::move(closed.items));
    return add(std::move(closed.members));
  }

  bool add(StandardJson value) {
    if (_open.empty()) {
      _result = std::move(value);
      return true;
    }
    Open& into = _open.back();
    if (into.kind == Open::Kind::Array) {
      into.items.push_back(std::move(value));
      return true;
    }
    // The map copies the name, which leaves the original to be moved into `members`. For
    // {"a":1,"b":2,"a":3} the second "a" finds index 0, and the result is a:3, b:2.
    const auto [place, isNew] = into.places.try_emplace(into.name, into.members.size());
    if (isNew) {
      into.members.emplace_back(std::move(into.name), std::move(value));
    } else {
      into.members[place->second].second = std::move(value);
    }
    return true;
  }

  std::vector<Open> _open;
  StandardJson _result;
  std::string _problem;
};

double withSameDigits(float number) {
  // Plain widening would turn 0.1f into 0.10000000149011612. The shortest text that reads back as
  // this float is "0.1", and parsing that gives the double 0.1.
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
// Without this overload a literal would become a bool, because the built-in conversion from a
// pointer wins over one that builds a string.
StandardJson::StandardJson(const char* text) : _value(std::string(text)) {}
StandardJson::StandardJson(std::string_view text) : _value(std::string(text)) {}
StandardJson::StandardJson(std::string text) : _value(std::move(text)) {}
StandardJson::StandardJson(Array items) : _value(std::move(items)) {}
StandardJson::StandardJson(Object members) : _value(std::move(members)) {}

std::optional<StandardJson> StandardJson::parse(std::string_view text, std::string* problem) {
  Builder builder;
  // The text must hold exactly one value: anything but white space after it fails the parse.
  // `problem` is left untouched on success.
  if (Document::sax_parse(text, &builder)) return builder.result();
  if (problem != nullptr) *problem = builder.problem();
  return std::nullopt;
}

std::string StandardJson::toString() const {
  std::string text;
  write(*this, text);
  return text;
}

std::optional<bool> StandardJson::asBool() const { return copyOf(std::get_if<bool>(&_value)); }
// Goes by the stored kind, so a double gives nothing even when it is whole, such as 5.0.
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
    // A linear search, in which the first match wins if an object built in code repeats a name.
    // The pointer leads into this value and lasts only as long as the member stays in place.
    for (const auto& [name, value] : *members) {
      if (name == member) return &value;
    }
  }
  return nullptr;
}

// Kinds must match as well, so the integer 1 differs from the double 1.0, and objects with the
// same members in another order differ too.
bool StandardJson::operator==(const StandardJson& other) const { return _value == other._value; }

}  // namespace brisk
