#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace brisk {

/// The numbers searched for an enum's names. Specialise it beside an enum that has values outside them.
template <class E>
struct EnumRange {
  static constexpr int min = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
  static constexpr int max = 63;
};

namespace detail {

/// The compiler spells out the arguments in the signature: a name for a named value, a cast for any other.
template <auto... values>
const char* signatureWith() {
  return __PRETTY_FUNCTION__;
}

/// One entry for each value in the signature; empty for those without a name.
std::vector<std::string_view> enumNamesIn(std::string_view signature);

template <class E>
struct EnumTable {
  std::vector<E> values;
  std::vector<std::string_view> names;

  template <int... offsets>
  explicit EnumTable(std::integer_sequence<int, offsets...> /*offsets*/) {
    int number = EnumRange<E>::min;
    for (const std::string_view name : enumNamesIn(signatureWith<static_cast<E>(EnumRange<E>::min + offsets)...>())) {
      if (!name.empty()) {
        values.push_back(static_cast<E>(number));
        names.push_back(name);
      }
      ++number;
    }
  }

  /// Never destroyed: destructors of other statics may ask for a name.
  static const EnumTable& instance() {
    static const auto* const table =
        new EnumTable(std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>());
    return *table;
  }
};

}  // namespace detail

/// The named values of a scoped enum, ascending.
template <class E>
std::span<const E> enumValues() {
  return detail::EnumTable<E>::instance().values;
}

/// In the order of `enumValues`.
template <class E>
std::span<const std::string_view> enumNames() {
  return detail::EnumTable<E>::instance().names;
}

/// Empty for a value without a name.
template <class E>
std::string_view enumName(E value) {
  const auto& table = detail::EnumTable<E>::instance();
  for (size_t i = 0; i < table.values.size(); ++i) {
    if (table.values[i] == value) return table.names[i];
  }
  return {};
}

template <class E>
std::optional<E> enumFromName(std::string_view name) {
  const auto& table = detail::EnumTable<E>::instance();
  for (size_t i = 0; i < table.names.size(); ++i) {
    if (table.names[i] == name) return table.values[i];
  }
  return std::nullopt;
}

}  // namespace brisk
