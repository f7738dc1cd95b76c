#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/MathFormatters.h"
#include "Engine/Core/TypeName.h"

namespace brisk {

/// A type's name in messages, without its namespace.
template <class T>
std::string shortTypeText() {
  return std::string(std::is_same_v<T, std::string> ? "String" : shortTypeName<T>());
}

/// A type's name in messages, with its namespace.
template <class T>
std::string fullTypeText() {
  return std::string(std::is_same_v<T, std::string> ? "String" : typeName<T>());
}

/// How a value reads in a log line: "Some(3)", "Left(no such key)", an enum's or an engine object's name. A type of
/// our own takes part through a `toString()` member; one that has no text shows its type's name.
template <class T>
std::string toText(const T& value) {
  [[maybe_unused]] const auto labelled = [](const char* label) {
    return [label](const auto& held) { return label + ("(" + toText(held) + ")"); };
  };
  if constexpr (requires { value.toString(); }) {
    return value.toString();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    const std::string_view name = enumName(value);
    return name.empty() ? std::to_string(+static_cast<std::underlying_type_t<T>>(value)) : std::string(name);
  } else if constexpr (detail::isInstanceOf<T, Option>) {
    return value.map(labelled("Some")).getOrElse("None");
  } else if constexpr (detail::isInstanceOf<T, Either>) {
    return value.fold(labelled("Left"), labelled("Right"));
  } else if constexpr (requires { value.unsafeGetC(); }) {
    return value.fold(labelled("A"), labelled("B"), labelled("C"));
  } else if constexpr (detail::isTuple<T>) {
    const auto texts =
        std::apply([](const auto&... parts) { return std::vector<std::string>{toText(parts)...}; }, value);
    return "(" + Exts::mkStr(texts, ", ") + ")";
  } else if constexpr (requires { value->name(); }) {
    return value ? std::string(value->name()) : std::string();
  } else if constexpr (std::is_arithmetic_v<T> || std::is_default_constructible_v<fmt::formatter<T>>) {
    return fmt::format("{}", value);
  } else {
    return shortTypeText<T>();
  }
}

/// A collection with its size in front: "[3]{a, b, c}".
template <class Range>
std::string countedText(const Range& range) {
  return fmt::format("[{}]{{{}}}", std::size(range), Exts::mkStr(range, toText<ElementOf<const Range>>, ", "));
}

}  // namespace brisk
