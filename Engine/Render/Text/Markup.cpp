/*
 * Splits tagged text into plain text and a list of spans in one pass from front to back. At each
 * '<' the parser offers what follows to two stacks of open tags, one for sizes and one for
 * colours. A tag they accept starts a span with the innermost value of each; one they refuse stays
 * in the text. Span starts only ever rise, which lets `spanAt` search by halves.
 */
#include "Engine/Render/Text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace brisk {
namespace {

/// Bounds the search for a tag's end, so that a text full of '<' is still read in linear time.
constexpr std::size_t longestTag = 24;

constexpr std::array<std::pair<std::string_view, Color>, 9> namedColors{{
    {"black", Color::black()},
    {"blue", Color::blue()},
    {"green", Color::green()},
    {"grey", Color::gray()},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
    {"red", Color::red()},
    {"white", Color::white()},
    {"yellow", Color::yellow()},
}};

std::optional<Color> readColor(std::string_view value) {
  for (const auto& [name, color] : namedColors) {
    if (name == value) return color;
  }
  return Color::parse(value);
}

std::optional<float> readScale(std::string_view value) {
  // Asking for a leading digit keeps out a minus sign, "inf" and "nan", which `from_chars` would
  // take.
  if (!value.ends_with('%') || value.front() < '0' || value.front() > '9') return std::nullopt;
  float percent = 0;
  auto [end, error] = std::from_chars(value.data(), &value.back(), percent, std::chars_format::fixed);
  // The number must run right up to the percent sign: "60%" gives 0.6, "6x%" is refused and "900%"
  // is held to 5.
  if (error != std::errc{} || end != &value.back()) return std::nullopt;
  return std::clamp(percent / 100, Markup::minScale, Markup::maxScale);
}

/// The tags that are open, innermost last.
class OpenTags {
 public:
  /// False when what stood between the angle brackets is no tag of ours.
  bool apply(std::string_view tag) {
    constexpr std::string_view size = "size=";
    constexpr std::string_view color = "color=";
    if (tag == "/size") return close(_scales);
    if (tag == "/color") return close(_colors);
    if (tag.starts_with(size)) return open(_scales, readScale(tag.substr(size.size())));
    if (tag.starts_with(color)) return open(_colors, readColor(tag.substr(color.size())));
    return false;
  }

  Markup::Span spanFrom(std::size_t start) const {
    Markup::Span span{start};
    if (!_scales.empty()) span.scale = _scales.back();
    if (!_colors.empty()) span.color = _colors.back();
    return span;
  }

 private:
  template <class T>
  static bool open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  std::vector<float> _scales;
  // Kept apart from the sizes, so tags may cross: closing a size leaves a colour opened inside it
  // in force.
  std::vector<Color> _colors;
};

}  // namespace

Markup Markup::parse(std::string_view source) {
  Markup markup;
  OpenTags tags;
  while (!source.empty()) {
    std::size_t end = source.front() == '<' ? source.substr(0, longestTag).find('>') : std::string_view::npos;
    if (end != std::string_view::npos && tags.apply(source.substr(1, end - 1))) {
      // Tags with no text between them share a start, so the last replaces the one before and no
      // two spans begin at the same byte.
      if (markup.spans.back().start == markup.text.size()) markup.spans.pop_back();
      markup.spans.push_back(tags.spanFrom(markup.text.size()));
      source.remove_prefix(end + 1);
    } else {
      // After a refused tag only its '<' is taken, so a real tag right behind it is still found.
      markup.text += source.front();
      source.remove_prefix(1);
    }
  }
  return markup;
}

const Markup::Span& Markup::spanAt(std::size_t offset) const {
  auto startsAfter = [](std::size_t at, const Span& span) { return at < span.start; };
  // The first span starts at 0, so there is one before the bound even for offset 0.
  return *(std::upper_bound(spans.begin(), spans.end(), offset, startsAfter) - 1);
}

std::string Markup::visibleText() const {
  std::string shown;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].color && spans[i].color->a <= 0) continue;
    const std::size_t end = i + 1 < spans.size() ? spans[i + 1].start : text.size();
    shown.append(text, spans[i].start, end - spans[i].start);
  }
  return shown;
}

}  // namespace brisk
