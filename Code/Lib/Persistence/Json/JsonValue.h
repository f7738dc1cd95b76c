#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Functional/Text.h"
#include "Code/Lib/Persistence/Json/IEngineObjGuid.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

// The level tool's own JSON dialect. It has no null, no exponents and no escapes, allows a comma before a closing
// bracket, and writes an engine object as a string that holds its id. Content and services use standard formats.

namespace brisk {

class JsonValue;

/// A value, or the message that says why there is none.
template <class A>
using JsonResult = Either<std::string, A>;

/// What a reader of nodes, such as `&JsonValue::str`, gives on success.
template <class Parse, class Node = JsonValue>
using JsonParsed = decltype(std::declval<std::invoke_result_t<Parse&, const Node&>>().right());

struct JsonString {
  /// The raw characters between the quotes.
  std::string str;
};

struct JsonEngineObj {
  Handle<EngineObject> obj;
  std::string guid;
};

struct JsonFloat {
  float f = 0;
};

struct JsonLong {
  std::int64_t f = 0;
};

struct JsonBool {
  bool f = false;
};

struct JsonArray {
  ReadOnlyList<JsonValue> entries;
};

/// An object. Its readers look a field up and apply the `JsonValue` reader of the same name.
struct JsonClass {
  ReadOnlyDict<std::string, JsonValue> fields;

  JsonResult<std::string> str(const std::string& name) const;
  JsonResult<std::int64_t> long_(const std::string& name) const;
  JsonResult<int> int_(const std::string& name) const;
  JsonResult<float> float_(const std::string& name) const;
  JsonResult<bool> bln(const std::string& name) const;
  JsonResult<Vector2> vector2(const std::string& name) const;
  JsonResult<Color> color(const std::string& name) const;
  JsonResult<ReadOnlyList<std::string>> arrayStr(const std::string& name) const;

  template <class A>
  JsonResult<A> enum_(const std::string& name) const;
  template <class A>
  JsonResult<Handle<A>> engineObj(const std::string& name) const;
  template <class Parse>
  JsonResult<JsonParsed<Parse, JsonClass>> class_(const std::string& name, Parse parse) const;
  /// Stops at the first entry that `parse` rejects.
  template <class Parse>
  JsonResult<ReadOnlyList<JsonParsed<Parse>>> array(const std::string& name, Parse parse) const;
  /// A missing field is a success without a value.
  template <class Parse>
  JsonResult<Option<JsonParsed<Parse>>> opt_(const std::string& name, Parse parse) const;

 private:
  JsonResult<JsonValue> field(const std::string& name) const;
  JsonResult<JsonArray> arrayField(const std::string& name) const;
};

/// A node of a document that has been read.
class JsonValue {
 public:
  using Node = std::variant<JsonBool, JsonLong, JsonFloat, JsonString, JsonEngineObj, JsonArray, JsonClass>;

  JsonValue() = default;
  explicit JsonValue(Node node) : _node(std::move(node)) {}

  /// Reads the first value of `text` and ignores what follows. Every string value is offered to `lookup`.
  /// Malformed text gives a message; only a field name repeated in one object throws, `std::invalid_argument`.
  static JsonResult<JsonValue> deserializeValue(std::string_view text, const FindEngineObj& lookup);

  /// Null when the node is of another kind.
  template <class Kind>
  const Kind* as() const {
    return std::get_if<Kind>(&_node);
  }

  JsonResult<std::string> str() const;
  JsonResult<float> float_() const;
  /// The two integer readers also take a float without a fraction.
  JsonResult<std::int64_t> long_() const;
  JsonResult<int> int_() const;
  JsonResult<bool> bln() const;
  JsonResult<Vector2> vec2() const;
  JsonResult<Color> color() const;

  template <class Parse>
  JsonResult<JsonParsed<Parse, JsonClass>> class_(Parse parse) const {
    if (const auto* object = as<JsonClass>()) return std::invoke(parse, *object);
    return Left("not a class");
  }

  /// Any number that fits the underlying type is accepted, whether or not `A` names it.
  template <class A>
  JsonResult<A> enum_() const {
    const auto* number = as<JsonLong>();
    if (!number) return Left("not a long for enum, was " + kindName());
    if (std::in_range<std::underlying_type_t<A>>(number->f)) return Right(static_cast<A>(number->f));
    return Left(
        fmt::format("trying to cast `{}` to `{}` failed: `the value is out of range`", number->f, typeName<A>()));
  }

  template <class A>
  JsonResult<Handle<A>> engineObj() const {
    const auto* node = as<JsonEngineObj>();
    const EngineObject* object = node ? node->obj.get() : nullptr;
    if (!object) return Left("not an engine object");
    if (const Handle<A> wanted = node->obj.as<A>()) return Right(wanted);
    return Left(fmt::format("not an engine object of type {}, but was {}", typeName<A>(), typeName(typeid(*object))));
  }

  /// A summary for messages, such as "JsonArray(3)".
  std::string toString() const;

 private:
  std::string kindName() const;

  Node _node;
};

template <class A>
JsonResult<A> JsonClass::enum_(const std::string& name) const {
  return field(name).flatMap(&JsonValue::enum_<A>);
}

template <class A>
JsonResult<Handle<A>> JsonClass::engineObj(const std::string& name) const {
  return field(name).flatMap(&JsonValue::engineObj<A>);
}

template <class Parse>
JsonResult<JsonParsed<Parse, JsonClass>> JsonClass::class_(const std::string& name, Parse parse) const {
  return field(name).flatMap([&](const JsonValue& value) { return value.class_(parse); });
}

template <class Parse>
JsonResult<ReadOnlyList<JsonParsed<Parse>>> JsonClass::array(const std::string& name, Parse parse) const {
  using A = JsonParsed<Parse>;
  return arrayField(name).flatMap([&](const JsonArray& array) -> JsonResult<ReadOnlyList<A>> {
    std::vector<A> items;
    for (const JsonValue& entry : array.entries) {
      const JsonResult<A> item = std::invoke(parse, entry);
      if (item.isLeft()) {
        return Left(
            fmt::format("Failed to parse array item `{}` as {}: {}", entry.toString(), fullTypeText<A>(), item.left()));
      }
      items.push_back(item.right());
    }
    return Right(std::move(items));
  });
}

template <class Parse>
JsonResult<Option<JsonParsed<Parse>>> JsonClass::opt_(const std::string& name, Parse parse) const {
  if (!fields.contains(name)) return Right(None);
  return std::invoke(parse, fields[name]).map([](const auto& value) { return Some::a(value); });
}

}  // namespace brisk
