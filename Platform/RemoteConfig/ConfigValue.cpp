#include "Platform/RemoteConfig/ConfigValue.h"

#include <charconv>
#include <cmath>

namespace brisk {
namespace {

template <class Number>
std::optional<Number> parse(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<bool> ConfigValue::booleanValue() const {
  if (_text == "true" || _text == "1") return true;
  if (_text == "false" || _text == "0") return false;
  return std::nullopt;
}

std::optional<int64_t> ConfigValue::longValue() const { return parse<int64_t>(_text); }

std::optional<double> ConfigValue::doubleValue() const {
  const auto number = parse<double>(_text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace brisk
