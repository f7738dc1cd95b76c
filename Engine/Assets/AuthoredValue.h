#pragma once

// How each C++ type is written in content. A record with `AUTHORED_FIELDS` needs nothing from here. Any other type
// specialises `AuthoredValue<T>`, with:
//
//     static void load(T&, const ContentValue&);
//     static void copy(const T& from, T& to, const Remap&);   // if it may hold handles or records; else it is assigned
//     static bool equals(const T&, const T&, const Remap&);   // with `copy`; else by ==
//     static void check(T&, ContentCheck&);                   // if it may hold something to check: `check.visit(it)`
//
// The markers ask `empty()` for `nonEmpty`, compare with a `T` of zeros for `nonZero`, and with 0 for `nonNegative` and
// `quantity`.

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Assets/ContentValue.h"
#include "Engine/Assets/References.h"
#include "Engine/Assets/Remap.h"
#include "Engine/Assets/ValueType.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/TypeName.h"

namespace brisk {

class Curve;
class Gradient;
struct Color;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector2Int;
struct Vector3;

/// The one friend that `AUTHORED_FIELDS` makes.
struct AuthoredAccess {
  template <class T, class FieldList>
  static void listFields(T& record, FieldList& list) {
    if constexpr (requires { record.listFields(list); }) {
      record.listFields(list);
    } else {
      static_assert(std::is_polymorphic_v<T>, "this type needs AUTHORED_FIELDS or a specialisation of AuthoredValue");
    }
  }

  template <class T>
  static bool loadShorthand([[maybe_unused]] T& record, [[maybe_unused]] const ContentValue& content) {
    if constexpr (requires { record.loadShorthand(content); }) {
      record.loadShorthand(content);
      return true;
    }
    return false;
  }

  template <class T>
  static bool loadExtraKey([[maybe_unused]] T& record, [[maybe_unused]] const ContentValue& key,
                           [[maybe_unused]] const ContentValue& value) {
    if constexpr (requires { record.loadExtraKey(key, value); }) return record.loadExtraKey(key, value);
    return false;
  }

  template <class T>
  static bool shouldValidate([[maybe_unused]] const T& record, [[maybe_unused]] std::string_view field) {
    if constexpr (requires { record.shouldValidate(field); }) return record.shouldValidate(field);
    return true;
  }

  template <class T>
  static void check([[maybe_unused]] T& record, [[maybe_unused]] ContentCheck& check) {
    if constexpr (requires { record.check(check); }) record.check(check);
  }
};

/// What `AUTHORED_FIELDS` writes into.
class FieldCollector {
 public:
  explicit FieldCollector(const void* record) : _record(static_cast<const char*>(record)) {}

  template <class... Members>
  void add(std::string_view names, Members&&... members) {
    (addOne(members), ...);
    Records::name(_fields, sizeof...(members), names);
  }

  template <class Base>
  void inherit(Base& base) {
    AuthoredAccess::listFields(base, *this);
  }

  std::vector<Field> take() { return std::move(_fields); }

 private:
  template <class T>
  void addOne(T& member) {
    addField(&member, valueTypeOf<T>(), {});
  }
  template <class T>
  void addOne(MarkedField<T>& marked) {
    addField(&marked.field, valueTypeOf<T>(), marked.markers);
  }
  void addField(const void* member, const ValueType& type, Markers markers);

  const char* _record;
  std::vector<Field> _fields;
};

/// Records: `{_speed: 2, _target: Wheel}`.
template <class T>
struct AuthoredValue {
  static std::span<const Field> fields(const T& record) {
    // Offsets are the same in every instance, so the first one that comes by is asked.
    static const std::vector<Field> all = [&] {
      FieldCollector collector(&record);
      AuthoredAccess::listFields(const_cast<T&>(record), collector);
      return collector.take();
    }();
    return all;
  }

  static void load(T& record, const ContentValue& content) {
    if (content.isMap() || !AuthoredAccess::loadShorthand(record, content)) {
      Records::load(&record, valueTypeOf<T>(), content);
    }
  }

  static void copy(const T& from, T& to, const Remap& remap) { Records::copy(&from, &to, fields(from), remap); }
  static bool equals(const T& mine, const T& theirs, const Remap& pairs) {
    return Records::equals(&mine, &theirs, fields(mine), pairs);
  }

  static void check(T& record, ContentCheck& check) {
    const std::span<const Field> all = fields(record);
    for (const Field& field : all) {
      if (AuthoredAccess::shouldValidate(record, field.name)) check.visitField(field.in(&record), field);
    }
    const ContentCheck::InRecord within(check, &record, all);
    AuthoredAccess::check(record, check);
  }
};

template <class T>
concept CopiedByParts = requires(const T& from, T& to, const Remap& remap) {
  AuthoredValue<T>::copy(from, to, remap);
};

template <class T>
concept ComparedByParts = requires(const T& mine, const T& theirs, const Remap& pairs) {
  { AuthoredValue<T>::equals(mine, theirs, pairs) } -> std::same_as<bool>;
};

/// A value that is assigned when it is copied holds no reference, so its own equality compares two copies.
template <class T>
concept Comparable = ComparedByParts<T> ||(!CopiedByParts<T> && std::equality_comparable<T>);

template <class T>
concept Checked = requires(T& value, ContentCheck& check) {
  AuthoredValue<T>::check(value, check);
};

/// For a container's `AuthoredValue::copy`: copies an element.
template <class T>
void copyAuthored(const T& from, T& to, [[maybe_unused]] const Remap& remap) {
  if constexpr (CopiedByParts<T>) {
    AuthoredValue<T>::copy(from, to, remap);
  } else {
    to = from;
  }
}

/// For a container's `AuthoredValue::equals`: compares an element of one copy with that of another. NaN is NaN, as a
/// copy of it is.
template <Comparable T>
bool sameAuthored(const T& mine, const T& theirs, [[maybe_unused]] const Remap& pairs) {
  if constexpr (ComparedByParts<T>) {
    return AuthoredValue<T>::equals(mine, theirs, pairs);
  } else if constexpr (std::floating_point<T>) {
    return mine == theirs || (std::isnan(mine) && std::isnan(theirs));
  } else {
    return mine == theirs;
  }
}

namespace detail {
template <class T>
constexpr ValueType makeValueType() {
  using Value = AuthoredValue<T>;
  ValueType type;
  type.load = [](void* value, const ContentValue& content) { Value::load(*static_cast<T*>(value), content); };
  type.copy = [](const void* from, void* to, const Remap& remap) {
    copyAuthored(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
  };
  // Two copies of a tree are told apart field by field, so a type that cannot tell two values apart would hide a
  // difference.
  static_assert(Comparable<T>, "an authored type needs an ==, or AuthoredValue<T>::equals beside its copy");
  type.equals = [](const void* mine, const void* theirs, const Remap& pairs) {
    return sameAuthored(*static_cast<const T*>(mine), *static_cast<const T*>(theirs), pairs);
  };
  if constexpr (Checked<T>) {
    type.check = [](void* value, ContentCheck& check) { Value::check(*static_cast<T*>(value), check); };
  }
  if constexpr (requires(const T& value) { Value::isEmpty(value); }) {
    type.isEmpty = [](const void* value) { return Value::isEmpty(*static_cast<const T*>(value)); };
  } else if constexpr (requires(const T& value) {
                         { value.empty() } -> std::same_as<bool>;
                       }) {
    type.isEmpty = [](const void* value) { return static_cast<const T*>(value)->empty(); };
  }
  if constexpr (requires(const T& value) { Value::isZero(value); }) {
    type.isZero = [](const void* value) { return Value::isZero(*static_cast<const T*>(value)); };
  } else if constexpr (std::is_trivially_copyable_v<T> && std::default_initializable<T> &&
                       std::equality_comparable<T>) {
    type.isZero = [](const void* value) { return *static_cast<const T*>(value) == T{}; };
  }
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    type.asNumber = [](const void* value) { return static_cast<double>(*static_cast<const T*>(value)); };
  }
  if constexpr (std::is_convertible_v<T*, ReferableField*>) {
    type.asReferable = [](void* value) -> ReferableField* { return static_cast<T*>(value); };
  }
  if constexpr (requires(const T& record) { Value::fields(record); }) {
    type.fields = [](const void* record) { return Value::fields(*static_cast<const T*>(record)); };
    type.loadExtraKey = [](void* record, const ContentValue& key, const ContentValue& value) {
      return AuthoredAccess::loadExtraKey(*static_cast<T*>(record), key, value);
    };
  }
  return type;
}
}  // namespace detail

template <class T>
const ValueType& valueTypeOf() {
  static constexpr ValueType type = detail::makeValueType<T>();
  return type;
}

template <>
struct AuthoredValue<bool> {
  static void load(bool& value, const ContentValue& content) { value = content.boolean(); }
};

template <std::integral T>
struct AuthoredValue<T> {
  static void load(T& value, const ContentValue& content) {
    constexpr bool fits = std::numeric_limits<T>::digits <= std::numeric_limits<std::int64_t>::digits;
    constexpr auto max = fits ? std::int64_t(std::numeric_limits<T>::max()) : std::numeric_limits<std::int64_t>::max();
    value = static_cast<T>(content.integer(std::numeric_limits<T>::min(), max));
  }
};

template <std::floating_point T>
struct AuthoredValue<T> {
  static void load(T& value, const ContentValue& content) { value = static_cast<T>(content.number()); }
};

template <>
struct AuthoredValue<std::string> {
  static void load(std::string& value, const ContentValue& content) { value = content.text(); }
};

/// Enums are written by name.
template <class E>
requires std::is_enum_v<E>
struct AuthoredValue<E> {
  static void load(E& value, const ContentValue& content) {
    std::vector<std::string_view> names;
    for (const E each : enumValues<E>()) names.push_back(enumName(each));
    value = enumValues<E>()[content.choice(names)];
  }
};

/// `[x, y]`, or one number for both.
template <>
struct AuthoredValue<Vector2> {
  static void load(Vector2& value, const ContentValue& content);
};

/// `[x, y]`
template <>
struct AuthoredValue<Vector2Int> {
  static void load(Vector2Int& value, const ContentValue& content);
};

/// `[x, y, z]`, or one number for all three.
template <>
struct AuthoredValue<Vector3> {
  static void load(Vector3& value, const ContentValue& content);
};

/// Euler angles: `[x, y, z]`.
template <>
struct AuthoredValue<Quaternion> {
  static void load(Quaternion& value, const ContentValue& content);
};

/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
template <>
struct AuthoredValue<Color> {
  static void load(Color& value, const ContentValue& content);
  static bool isZero(const Color& value);
  static bool isEmpty(const Color& value) { return isZero(value); }
};

/// `[x, y, width, height]`
template <>
struct AuthoredValue<Rect> {
  static void load(Rect& value, const ContentValue& content);
};

/// A constant; `[[time, value], ...]` joined by straight lines; or `[[time, value, inTangent, outTangent], ...]`.
template <>
struct AuthoredValue<Curve> {
  static void load(Curve& value, const ContentValue& content);
};

/// One colour; `[colour, ...]` spread evenly; or `[[time, colour], ...]`.
template <>
struct AuthoredValue<Gradient> {
  static void load(Gradient& value, const ContentValue& content);
};

/// A reference (docs/content.md tells how one is written), or `none`.
template <class T>
struct AuthoredValue<Handle<T>> {
  static void load(Handle<T>& value, const ContentValue& content) {
    value = Handle<T>::fromId(References::resolve(content, referenceTargetOf<T>()));
  }
  static void copy(const Handle<T>& from, Handle<T>& to, const Remap& remap) { to = remap(from); }
  static bool equals(const Handle<T>& mine, const Handle<T>& theirs, const Remap& pairs) {
    return pairs(mine) == theirs;
  }
  static void check(Handle<T>& value, ContentCheck& check) { References::checkSet(value.exists(), check); }
};

/// A list replaces the one before it as a whole.
template <class T>
struct AuthoredValue<std::vector<T>> {
  static void load(std::vector<T>& list, const ContentValue& content) {
    const std::vector<ContentValue> items = content.items();
    list = std::vector<T>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if constexpr (std::same_as<T, bool>) {
        list[i] = items[i].boolean();
      } else {
        items[i].loadInto(list[i]);
      }
    }
  }

  static void copy(const std::vector<T>& from, std::vector<T>& to, [[maybe_unused]] const Remap& remap) {
    if constexpr (CopiedByParts<T>) {
      to = std::vector<T>(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) copyAuthored(from[i], to[i], remap);
    } else {
      to = from;
    }
  }

  static bool equals(const std::vector<T>& mine, const std::vector<T>& theirs,
                     const Remap& pairs) requires Comparable<T> {
    if (mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      if (!sameAuthored<T>(mine[i], theirs[i], pairs)) return false;
    }
    return true;
  }

  static void check([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] ContentCheck& check) {
    if constexpr (Checked<T>) {
      for (const T& item : list) check.visit(item);
    }
  }
};

template <class T, std::size_t Count>
struct AuthoredValue<std::array<T, Count>> {
  static void load(std::array<T, Count>& array, const ContentValue& content) {
    const std::vector<ContentValue> items = content.items(Count);
    for (std::size_t i = 0; i < Count; ++i) items[i].loadInto(array[i]);
  }
  static void copy(const std::array<T, Count>& from, std::array<T, Count>& to, const Remap& remap) {
    for (std::size_t i = 0; i < Count; ++i) copyAuthored(from[i], to[i], remap);
  }
  static bool equals(const std::array<T, Count>& mine, const std::array<T, Count>& theirs,
                     const Remap& pairs) requires Comparable<T> {
    for (std::size_t i = 0; i < Count; ++i) {
      if (!sameAuthored<T>(mine[i], theirs[i], pairs)) return false;
    }
    return true;
  }
  static void check(std::array<T, Count>& array, ContentCheck& check) {
    for (const T& item : array) check.visit(item);
  }
};

/// The value itself, or `none`.
template <class T>
struct AuthoredValue<std::optional<T>> {
  static void load(std::optional<T>& value, const ContentValue& content) {
    if (content.isNone()) {
      value.reset();
    } else {
      content.loadInto(value ? *value : value.emplace(T{}));
    }
  }
  static void copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    to.reset();
    if (from) copyAuthored(*from, to.emplace(T{}), remap);
  }
  static bool equals(const std::optional<T>& mine, const std::optional<T>& theirs,
                     const Remap& pairs) requires Comparable<T> {
    return mine.has_value() == theirs.has_value() && (!mine || sameAuthored<T>(*mine, *theirs, pairs));
  }
  static void check(std::optional<T>& value, ContentCheck& check) {
    if (value) check.visit(*value);
  }
  static bool isEmpty(const std::optional<T>& value) { return !value; }
};

}  // namespace brisk
