#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brisk {

/// A number or a text to put into a pattern. It does not own the text.
class FormatArgument {
 public:
  FormatArgument(std::signed_integral auto number) : _value(static_cast<int64_t>(number)) {}
  FormatArgument(std::unsigned_integral auto number) : _value(static_cast<uint64_t>(number)) {}
  FormatArgument(float number) : _value(number) {}
  FormatArgument(double number) : _value(number) {}
  FormatArgument(bool flag) : _value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(const char* text) : _value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : _value(text) {}
  FormatArgument(const std::string& text) : _value(std::string_view(text)) {}

  /// Texts ignore `style`. For numbers it is one of:
  /// - "": the shortest digits that read back as the same number;
  /// - "f1": exactly that many decimals ("f" alone is two);
  /// - "0.#", "00", "0.0#": 0 is a digit that is always written, # one that is written unless it is a trailing zero.
  /// Numbers use a point, round halves away from zero on their shortest digits, and never read "-0".
  std::string toString(std::string_view style = {}) const;

 private:
  std::variant<int64_t, uint64_t, float, double, std::string_view> _value;
};

/// Fills in "{0}" and "{1:style}"; "{{" and "}}" are plain braces. Patterns also come from translators,
/// so a field that is malformed or has no argument is left as it stands.
std::string formatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

/// `format("{0:0.#}K", 1.25f)` is "1.3K".
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
  return formatWith(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace brisk
