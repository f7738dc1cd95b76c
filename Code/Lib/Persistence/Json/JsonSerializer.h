#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Persistence/Json/IEngineObjGuid.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

/// Appends one value of the level tool's JSON dialect to a text, without white space.
class JsonSingleValueSerializer {
 public:
  explicit JsonSingleValueSerializer(std::string& text) : _text(text) {}
  virtual ~JsonSingleValueSerializer() = default;
  JsonSingleValueSerializer(const JsonSingleValueSerializer&) = delete;
  JsonSingleValueSerializer& operator=(const JsonSingleValueSerializer&) = delete;

  /// Nothing is escaped.
  void str(std::string_view value);
  void boolean(bool value);
  /// With exactly two decimals.
  void number(float value);
  void number(std::integral auto value) { beginValue() += std::to_string(value); }
  void vector2(Vector2 value);
  void color(Color value);

  /// Throws `std::overflow_error` when the number does not fit 32 bits.
  template <class A>
  void enum_(A value) {
    const auto underlying = +static_cast<std::underlying_type_t<A>>(value);
    if (!std::in_range<std::int32_t>(underlying)) throw std::overflow_error("The enum value does not fit 32 bits");
    number(underlying);
  }

  /// Writes the object's id, also when `lookup` does not know it, which is logged. When the object is missing or the
  /// lookup fails, that is logged too, and nothing at all is written.
  template <std::derived_from<IEngineObjGuid> A>
  void engineObj(Handle<A> value, const FindEngineObj& lookup) {
    writeGuid(value.get(), shortTypeName<A>(), lookup);
  }

  /// `writeFields` takes a `JsonClassSerializer&`.
  template <class WriteFields>
  void class_(WriteFields writeFields);

  /// `write`, here and in `opt`, takes an element and the `JsonSingleValueSerializer&` to write it through.
  template <class Range, class Write>
  void array(const Range& items, Write write);

  template <class A, class Write>
  void opt(const Option<A>& value, Write write) {
    if (value) write(*value, *this);
  }

 protected:
  /// Called once for each value, and only when it is certain to be written: the place to put what leads up to it.
  virtual std::string& beginValue() { return _text; }

 private:
  void writeGuid(IEngineObjGuid* object, std::string_view type, const FindEngineObj& lookup);

  std::string& _text;
};

/// A pair of brackets in a text, open for as long as this object lives, with commas between its members.
class JsonBrackets {
 public:
  JsonBrackets(std::string& text, char opening, char closing) : _text(text += opening), _closing(closing) {}
  ~JsonBrackets() { _text += _closing; }
  JsonBrackets(const JsonBrackets&) = delete;
  JsonBrackets& operator=(const JsonBrackets&) = delete;

  std::string& text() const { return _text; }
  std::string& beginMember() { return std::exchange(_added, true) ? _text += ',' : _text; }

 private:
  std::string& _text;
  char _closing;
  bool _added = false;
};

/// Writes an array, each operation one item. The end of its scope closes the array.
class JsonArraySerializer final : public JsonSingleValueSerializer {
 public:
  explicit JsonArraySerializer(std::string& text) : JsonSingleValueSerializer(text), _brackets(text, '[', ']') {}

 private:
  std::string& beginValue() override { return _brackets.beginMember(); }

  JsonBrackets _brackets;
};

/// Writes an object, each operation one field. The end of its scope closes the object.
class JsonClassSerializer {
 public:
  explicit JsonClassSerializer(std::string& text) : _brackets(text, '{', '}') {}

  void str(std::string_view name, std::string_view value) { field(name).str(value); }
  void boolean(std::string_view name, bool value) { field(name).boolean(value); }
  void number(std::string_view name, auto value) { field(name).number(value); }
  void vector2(std::string_view name, Vector2 value) { field(name).vector2(value); }
  void color(std::string_view name, Color value) { field(name).color(value); }
  void enum_(std::string_view name, auto value) { field(name).enum_(value); }
  void engineObj(std::string_view name, auto value, const FindEngineObj& lookup) {
    field(name).engineObj(value, lookup);
  }
  void class_(std::string_view name, auto writeFields) { field(name).class_(writeFields); }
  void array(std::string_view name, const auto& items, auto write) { field(name).array(items, write); }
  /// An empty value leaves the field out.
  void opt_(std::string_view name, const auto& value, auto write) { field(name).opt(value, write); }

 private:
  class Field final : public JsonSingleValueSerializer {
   public:
    Field(JsonBrackets& object, std::string_view name)
        : JsonSingleValueSerializer(object.text()), _object(object), _name(name) {}

   private:
    std::string& beginValue() override;

    JsonBrackets& _object;
    std::string_view _name;
  };

  Field field(std::string_view name) { return {_brackets, name}; }

  JsonBrackets _brackets;
};

template <class WriteFields>
void JsonSingleValueSerializer::class_(WriteFields writeFields) {
  JsonClassSerializer object(beginValue());
  writeFields(object);
}

template <class Range, class Write>
void JsonSingleValueSerializer::array(const Range& items, Write write) {
  JsonArraySerializer list(beginValue());
  for (const auto& item : items) write(item, list);
}

}  // namespace brisk
