/*
 * Fills the numbered fields of a pattern with texts and numbers. `formatWith` walks the pattern
 * from left to right and gives the inside of a brace pair to `fillField`, which picks the argument
 * and passes the style on to `FormatArgument::toString`. A finite number becomes a `Decimal`, a
 * string of digits that is rounded and trimmed as text by the limits in its `NumberStyle`. Nothing
 * is kept between calls.
 */
#include "Engine/Core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace brisk {
namespace {

// The defaults round nothing, because no digit count exceeds `npos`.
struct NumberStyle {
  size_t minWholeDigits = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = std::string::npos;
};

// The whole text has to be a number from 0 to 255: "", "-1", "1x" and "256" all give nothing.
std::optional<uint8_t> parseSmallNumber(std::string_view text) {
  uint8_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// The parts before and after the first `separator`; the second is empty when there is none.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

NumberStyle parseStyle(std::string_view style) {
  // "f1" gives {1, 1, 1}. "f" alone, or with an unreadable count, gives two decimals.
  if (style.starts_with('f') || style.starts_with('F')) {
    const size_t decimals = parseSmallNumber(style.substr(1)).value_or(2);
    return {1, decimals, decimals};
  }
  if (style.empty() || style.find_first_not_of("0#.") != std::string_view::npos) return {};
  const auto [whole, decimals] = splitAt(style, '.');
  // "0.0#" gives one whole digit and one to two decimals. Without a '0' among the decimals,
  // `rfind` returns `npos` and adding 1 wraps to 0.
  return {static_cast<size_t>(std::count(whole.begin(), whole.end(), '0')), decimals.rfind('0') + 1, decimals.size()};
}

/// A number as its decimal digits, so that rounding sees what a reader would see.
class Decimal {
 public:
  template <class Number>
  explicit Decimal(Number number) {
    std::array<char, 32> buffer{};
    const std::string_view shortest = [&] {
      if constexpr (std::floating_point<Number>) {
        // Scientific form keeps even the largest double within the buffer, where plain decimals
        // could need over 300 digits. A float is converted as a float, so 0.1f stays 0.1.
        return std::string_view(buffer.data(),
                                std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr);
      } else {
        return std::string_view(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number).ptr);
      }
    }();
    read(shortest);
  }

  std::string toString(const NumberStyle& style) && {
    roundTo(style.maxDecimals);
    std::string whole = _digits.substr(0, _wholeDigits);
    std::string decimals = _digits.substr(_wholeDigits);
    // When all digits are zeros this erases the whole part, and below, `npos + 1` wraps to 0 and
    // erases the decimals too.
    whole.erase(0, whole.find_first_not_of('0'));
    decimals.erase(decimals.find_last_not_of('0') + 1);

    // The sign depends on what is left after rounding: -0.04 with "0.0" has no digit but zeros and
    // reads "0.0".
    std::string text = _negative && !(whole.empty() && decimals.empty()) ? "-" : "";
    text.append(std::max(style.minWholeDigits, whole.size()) - whole.size(), '0').append(whole);
    decimals.resize(std::max(style.minDecimals, decimals.size()), '0');
    if (!decimals.empty()) text.append(".").append(decimals);
    return text;
  }

 private:
  /// Takes "-125" or "-1.25e+02".
  void read(std::string_view text) {
    _negative = text.starts_with('-');
    const auto [mantissa, exponent] = splitAt(text.substr(_negative ? 1 : 0), 'e');
    const auto [whole, decimals] = splitAt(mantissa, '.');
    // The number of digits before the point: "1.25e+02" has 1 + 2 = 3, and "1.25e-03" has 1 - 3 =
    // -2, which gives the digits "000125" with one of them whole.
    const int point = static_cast<int>(whole.size()) + (exponent.empty() ? 0 : std::stoi(std::string(exponent)));
    // At least one leading zero, which takes the carry when nines round up.
    const int leadingZeros = 1 + std::max(0, -point);
    _digits.append(leadingZeros, '0').append(whole).append(decimals);
    _wholeDigits = leadingZeros + point;
    // "1e+02" has the digits "01" but four whole places, so zeros fill it up to "0100". `roundTo`
    // relies on this, as its subtraction must not go below zero.
    _digits.resize(std::max(_digits.size(), _wholeDigits), '0');
  }

  void roundTo(size_t decimals) {
    if (_digits.size() - _wholeDigits <= decimals) return;
    // The first dropped digit decides alone: 1.25 to one decimal drops the 5 and becomes 1.3.
    const bool roundsUp = _digits[_wholeDigits + decimals] >= '5';
    _digits.resize(_wholeDigits + decimals);
    if (!roundsUp) return;
    // 9.96 to one decimal is cut to "099", and the carry turns it into "100", read as 10.0. The
    // leading zero ends the loop.
    auto digit = _digits.rbegin();
    while (*digit == '9') *digit++ = '0';
    ++*digit;
  }

  bool _negative = false;
  std::string _digits;
  size_t _wholeDigits = 0;
};

std::string styled(std::string_view text, std::string_view /*style*/) { return std::string(text); }

// Integers pass through the two tests as doubles, but `Decimal` gets the original, so 64-bit
// values keep their last digits.
template <class Number>
std::string styled(Number number, std::string_view style) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return Decimal(number).toString(parseStyle(style));
}

/// `field` is what stands between the braces.
std::optional<std::string> fillField(std::string_view field, std::span<const FormatArgument> arguments) {
  const auto [indexText, style] = splitAt(field, ':');
  const auto index = parseSmallNumber(indexText);
  if (!index || *index >= arguments.size()) return std::nullopt;
  return arguments[*index].toString(style);
}

}  // namespace

std::string FormatArgument::toString(std::string_view style) const {
  return std::visit([style](auto value) { return styled(value, style); }, _value);
}

std::string formatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : fillField(pattern.substr(1, close - 1), arguments);
    // Filled text is not scanned again, so braces inside an argument stay as they are.
    if (filled) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      // "{{0}" also gets here, since its field "{0" has no valid index. A field that cannot be
      // filled loses only its brace to this step, and the rest is copied in later rounds.
      text += pattern.front();
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace brisk
