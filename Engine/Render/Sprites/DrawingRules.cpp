#include "Engine/Render/Sprites/DrawingRules.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace brisk::DrawingRules {
namespace {

using namespace std::string_view_literals;

/// Those that the game's drawings use, and the plain shapes beside them. Left out are those that cost by the pixels
/// that they cover (filters, masks), repeat a drawing without a bound of ours (markers, patterns, symbols, nested
/// drawings) or reach outside the file (images, foreign objects, scripts).
constexpr std::string_view elements =
    "svg g defs title desc style path rect circle ellipse line polyline polygon text tspan use "
    "linearGradient radialGradient stop clipPath";

/// What may be written as an attribute and in style text alike. Left out are `filter`, `mask`, the markers and all
/// that librsvg reads of them.
constexpr std::string_view properties =
    "fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin "
    "stroke-miterlimit stroke-dasharray stroke-dashoffset opacity color display visibility clip-path "
    "clip-rule paint-order font-family font-size font-weight font-style text-anchor stop-color "
    "stop-opacity";

/// The attributes that are no properties.
constexpr std::string_view attributes =
    "id class style transform x y width height rx ry cx cy r fx fy x1 y1 x2 y2 dx dy d points offset "
    "gradientUnits gradientTransform spreadMethod clipPathUnits href xlink:href viewBox "
    "preserveAspectRatio version xml:space data-border data-pivot data-pixels-per-unit";

/// The functions that a value may call, besides those of a `transform`.
constexpr std::string_view valueFunctions = "url rgb rgba hsl hsla";
constexpr std::string_view transformFunctions = "matrix translate scale rotate skewX skewY";

constexpr std::string_view svgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view xlinkNamespace = "http://www.w3.org/1999/xlink";

/// A drawing's own size, in points of the UI, which the sizes in it are bounded by: 400 at most in ours.
constexpr double mostSide = 4'096;
/// The points of one outline, which the rasteriser walks whenever it draws it: 162 at most in our drawings.
constexpr std::size_t mostPointsPerOutline = 2'000;
/// About what drawing a sprite costs: its elements and the points of their outlines, with each `<use>` counting what
/// it repeats. A sprite above it would stall the game for a noticeable time whenever it is drawn anew.
constexpr std::size_t mostElementsDrawn = 20'000;
/// Levels of elements, of the uses that they follow and of the clip paths that they are clipped by; librsvg may give
/// each level a picture of its own. Ours go 6 deep.
constexpr int deepestNesting = 24;
/// Characters of all the texts of a drawing, each of which the text engine lays out: 13 at most in ours.
constexpr std::size_t mostTextCharacters = 1'000;
/// Numbers of a dash list; dashes shorter in all than this share of the drawing's longer side would be too many to
/// draw along a long outline.
constexpr std::size_t mostDashNumbers = 16;
constexpr double leastDashShare = 0.01;
/// A stroke's corner is cut where it reaches this many stroke widths.
constexpr double mostMiterLimit = 100;
/// How much the viewBox and the transforms around an element, with those of the uses that repeat it, may stretch or
/// shrink it against the drawing's points, so that the bounds above, in its own units, bound what is drawn: a dash
/// list shrunk a millionfold or a text grown a millionfold stalls librsvg. Ours go from 0.2 to 2.2.
constexpr double mostStretch = 16;

/// Whether `name` is one of the words of `list`.
bool isAmong(std::string_view list, std::string_view name) {
  if (name.empty() || name.find(' ') != std::string_view::npos) return false;
  for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

/// A number in user units, written plainly or in `px`; nothing for anything else, such as `em` or `%`, which
/// multiply through nesting.
std::optional<double> userUnits(std::string_view text) {
  text = trimmed(text);
  if (text.ends_with("px")) text.remove_suffix(2);
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// Empty when each function that `value` calls is among `allowed`, and every `url` leads to an element of the file.
std::string misfitOfFunctions(std::string_view value, std::string_view allowed) {
  for (std::size_t open = value.find('('); open != std::string_view::npos; open = value.find('(', open + 1)) {
    std::size_t start = open;
    while (start > 0 && isNameCharacter(value[start - 1])) --start;
    const std::string_view function = value.substr(start, open - start);
    if (!isAmong(allowed, function)) return fmt::format("calls \"{}(\", which a drawing may not", function);
    const std::size_t close = value.find(')', open);
    if (close == std::string_view::npos) return "has a \"(\" that is never closed";
    const std::string_view argument = trimmed(value.substr(open + 1, close - open - 1));
    if (function == "url" &&
        (!argument.starts_with('#') || !std::all_of(argument.begin() + 1, argument.end(), isNameCharacter))) {
      return fmt::format("refers to \"{}\", but only \"#name\" of an element of the file may be referred to", argument);
    }
  }
  return {};
}

/// The element that `url(#name)` in `value` refers to.
std::optional<std::string_view> urlTarget(std::string_view value) {
  const std::size_t open = value.find("url(");
  const std::size_t close = value.find(')', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
  const std::string_view argument = trimmed(value.substr(open + 4, close - open - 4));
  return argument.starts_with('#') ? std::optional(argument.substr(1)) : std::nullopt;
}

/// Empty when every character of a value is one that values of ours are written in.
std::string misfitOfCharacters(std::string_view value) {
  for (const char c : value) {
    if (isNameCharacter(c) || isSpace(c) || std::string_view("#.,%+()'\"").find(c) != std::string_view::npos) continue;
    return fmt::format("holds \"{}\", which no value of a drawing needs", c);
  }
  return {};
}

/// The numbers of a `stroke-dasharray` other than "none"; nothing when one is no number of 0 or more.
std::optional<std::vector<double>> dashListOf(std::string_view value) {
  std::vector<double> dashes;
  std::string list(value);
  std::replace(list.begin(), list.end(), ',', ' ');
  for (const char* rest = list.c_str(); *rest;) {
    char* end = nullptr;
    const double dash = g_ascii_strtod(rest, &end);
    if (end == rest || !std::isfinite(dash) || dash < 0) return std::nullopt;
    dashes.push_back(dash);
    for (rest = end; isSpace(*rest);) ++rest;
  }
  return dashes;
}

/// Empty when `value` suits the property `name`, in a drawing whose longer side is `side`.
std::string misfitOfProperty(std::string_view name, std::string_view value, double side) {
  if (std::string wrong = misfitOfCharacters(value); !wrong.empty()) return wrong;
  if (std::string wrong = misfitOfFunctions(value, valueFunctions); !wrong.empty()) return wrong;
  if (name == "font-size" || name == "stroke-width") {
    const std::optional<double> size = userUnits(value);
    if (!size) return fmt::format("is \"{}\", but must be a number of user units, such as 12 or 12px", value);
    if (*size < 0 || *size > side)
      return fmt::format("is {}, but must lie from 0 to the drawing's size, {}", *size, side);
  }
  if (name == "stroke-miterlimit") {
    const std::optional<double> limit = userUnits(value);
    if (!limit || *limit < 1 || *limit > mostMiterLimit) {
      return fmt::format("is \"{}\", but must be a number from 1 to {}", value, mostMiterLimit);
    }
  }
  if (name == "stroke-dasharray" && trimmed(value) != "none") {
    const std::optional<std::vector<double>> dashes = dashListOf(value);
    if (!dashes) return fmt::format("is \"{}\", but must be \"none\" or numbers of user units of 0 or more", value);
    double total = 0;
    for (const double dash : *dashes) total += dash;
    if (dashes->size() > mostDashNumbers || total < side * leastDashShare) {
      return fmt::format("must hold {} numbers at most, which add up to {} or more, a hundredth of the drawing's size",
                         mostDashNumbers, side * leastDashShare);
    }
  }
  return {};
}

/// Empty when the style text keeps the rules: the declarations of a `style` attribute, or the rules of a style sheet.
/// A backslash, a comment or an at-rule is refused rather than read, since each could hide a property from a reading
/// that is not exactly librsvg's. `declared` hears of each property that it sets.
std::string misfitOfStyle(std::string_view text, bool isSheet, double side,
                          const std::function<void(std::string_view name, std::string_view value)>& declared = {}) {
  for (const std::string_view hiding : {"\\"sv, "/*"sv, "*/"sv, "<!--"sv, "-->"sv, "@"sv}) {
    if (text.find(hiding) != std::string_view::npos) {
      return fmt::format("holds \"{}\", which style text may not: write the property plainly", hiding);
    }
  }

  // Splits at `separator` outside of quotes; nothing when a quote is never closed.
  const auto split = [](std::string_view whole, char separator) -> std::optional<std::vector<std::string_view>> {
    std::vector<std::string_view> parts;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
      const char c = whole[at];
      if (quote) {
        quote = c == quote ? 0 : quote;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == separator) {
        parts.push_back(whole.substr(start, at - start));
        start = at + 1;
      }
    }
    if (quote) return std::nullopt;
    parts.push_back(whole.substr(start));
    return parts;
  };

  const auto misfitOfDeclarations = [&](std::string_view declarations) -> std::string {
    const auto list = split(declarations, ';');
    if (!list) return "has a quote that is never closed";
    for (const std::string_view declaration : *list) {
      if (trimmed(declaration).empty()) continue;
      const std::size_t colon = declaration.find(':');
      if (colon == std::string_view::npos) return fmt::format("has \"{}\", which is no property", trimmed(declaration));
      std::string name(trimmed(declaration.substr(0, colon)));
      std::transform(name.begin(), name.end(), name.begin(), [](char c) { return g_ascii_tolower(c); });
      if (!isAmong(properties, name) || (isSheet && name == "clip-path")) {
        return fmt::format("sets \"{}\", which is not among the properties that a drawing may use{}", name,
                           isSheet && name == "clip-path" ? " in a style sheet: give it on the element" : "");
      }
      std::string_view value = trimmed(declaration.substr(colon + 1));
      if (const std::size_t mark = value.rfind('!'); mark != std::string_view::npos) {
        std::string importance(trimmed(value.substr(mark + 1)));
        std::transform(importance.begin(), importance.end(), importance.begin(),
                       [](char c) { return g_ascii_tolower(c); });
        if (importance != "important") return fmt::format("has \"{}\", which is no property's value", value);
        value = trimmed(value.substr(0, mark));
      }
      if (std::string wrong = misfitOfProperty(name, value, side); !wrong.empty()) return name + " " + wrong;
      if (declared) declared(name, value);
    }
    return {};
  };

  if (!isSheet) return misfitOfDeclarations(text);
  while (!trimmed(text).empty()) {
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos) return fmt::format("has \"{}\", which is no rule", trimmed(text));
    const std::string_view selector = text.substr(0, open);
    if (!std::all_of(selector.begin(), selector.end(), [](char c) {
          return isNameCharacter(c) || isSpace(c) || std::string_view(".#*,>+~").find(c) != std::string_view::npos;
        })) {
      return fmt::format("selects \"{}\", but a drawing's selectors may only name elements, classes and ids",
                         trimmed(selector));
    }
    const std::string_view rest = text.substr(open + 1);
    const auto body = split(rest, '}');
    if (!body || body->size() < 2) return "has a rule that is never closed";
    if (body->front().find('{') != std::string_view::npos) return "has a rule within a rule";
    if (std::string wrong = misfitOfDeclarations(body->front()); !wrong.empty()) return wrong;
    text = rest.substr(body->front().size() + 1);
  }
  return {};
}

/// The points of a path's `d` or a polygon's `points`, as the pairs of numbers in it: each is a segment to draw.
std::size_t pointsIn(std::string_view outline) {
  std::size_t numbers = 0;
  bool inNumber = false;
  bool hasPoint = false;
  char previous = ' ';
  for (const char c : outline) {
    const bool isDigit = c >= '0' && c <= '9';
    const bool continues = inNumber && (isDigit || c == 'e' || c == 'E' || (c == '.' && !hasPoint) ||
                                        ((c == '-' || c == '+') && (previous == 'e' || previous == 'E')));
    if (!continues && (isDigit || c == '.')) {
      ++numbers;
      inNumber = true;
      hasPoint = false;
    } else if (!continues) {
      inNumber = false;
    }
    hasPoint = hasPoint || (inNumber && c == '.');
    previous = c;
  }
  return numbers / 2;
}

/// The part of a transform that stretches, as x' = a x + c y, y' = b x + d y.
struct Linear {
  double a = 1, b = 0, c = 0, d = 1;

  /// `this` after `inner`, as in `transform="this inner"`.
  Linear operator*(Linear inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d};
  }

  /// The most and the least that it stretches a length by.
  std::pair<double, double> stretches() const {
    const double q = std::hypot((a + d) / 2, (b - c) / 2);
    const double r = std::hypot((a - d) / 2, (b + c) / 2);
    // The least from the determinant, which keeps its precision where the two are far apart.
    return {q + r, q + r > 0 ? std::abs(a * d - b * c) / (q + r) : 0};
  }
};

/// What stretches in a `transform` whose functions are known to be among `transformFunctions`; nothing when one has
/// other numbers than it takes.
std::optional<Linear> linearOf(std::string_view transform) {
  Linear whole;
  for (std::size_t open = transform.find('('); open != std::string_view::npos; open = transform.find('(', open + 1)) {
    std::size_t start = open;
    while (start > 0 && isNameCharacter(transform[start - 1])) --start;
    const std::string_view function = transform.substr(start, open - start);
    std::string list(transform.substr(open + 1, transform.find(')', open) - open - 1));
    std::replace(list.begin(), list.end(), ',', ' ');
    std::vector<double> numbers;
    for (const char* rest = list.c_str(); *rest;) {
      char* end = nullptr;
      const double number = g_ascii_strtod(rest, &end);
      if (end == rest || !std::isfinite(number)) return std::nullopt;
      numbers.push_back(number);
      for (rest = end; isSpace(*rest);) ++rest;
    }
    const std::size_t count = numbers.size();
    const double angle = count > 0 ? numbers[0] * std::numbers::pi / 180 : 0;
    Linear step;
    if (function == "matrix" && count == 6) {
      step = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (function == "translate" && (count == 1 || count == 2)) {
      step = Linear{};
    } else if (function == "scale" && (count == 1 || count == 2)) {
      step = {numbers[0], 0, 0, numbers[count - 1]};
    } else if (function == "rotate" && (count == 1 || count == 3)) {
      step = {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    } else if (function == "skewX" && count == 1) {
      step.c = std::tan(angle);
    } else if (function == "skewY" && count == 1) {
      step.b = std::tan(angle);
    } else {
      return std::nullopt;
    }
    whole = whole * step;
  }
  return whole;
}

/// What a command of an outline takes: "n" for a number, "f" for a flag.
std::string_view numbersOf(char command) {
  switch (g_ascii_toupper(command)) {
    case 'A':
      return "nnnffnn";
    case 'C':
      return "nnnnnn";
    case 'S':
    case 'Q':
      return "nnnn";
    case 'H':
    case 'V':
      return "n";
    case 'M':
    case 'L':
    case 'T':
      return "nn";
    default:
      return "";
  }
}

/// At least as long as the outline of a path's `d`: a curve is no longer than the legs between its control points, and
/// an arc no longer than the whole of its ellipse. Up to the first number that cannot be read, as librsvg draws it.
double outlineLength(const std::string& outline) {
  struct Point {
    double x = 0, y = 0;
  };
  const auto distance = [](Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); };
  const char* at = outline.c_str();
  const auto skip = [&] {
    while (isSpace(*at) || *at == ',') ++at;
  };
  const auto number = [&](double& read) {
    skip();
    char* end = nullptr;
    read = g_ascii_strtod(at, &end);
    const bool isRead = end != at && std::isfinite(read);
    at = end;
    return isRead;
  };
  // A flag is one digit, which may run into the number after it.
  const auto flag = [&](double& read) {
    skip();
    if (*at != '0' && *at != '1') return false;
    read = *at++ == '1' ? 1 : 0;
    return true;
  };
  Point current, start, control;
  double length = 0;
  char command = 0;
  for (skip(); *at; skip()) {
    if (g_ascii_isalpha(*at)) command = *at++;
    if (command == 'Z' || command == 'z') {
      length += distance(current, start);
      current = control = start;
      // Numbers after it, without a command of their own, are a fault.
      command = 0;
      continue;
    }
    const std::string_view takes = numbersOf(command);
    double numbers[7]{};
    for (std::size_t each = 0; each < takes.size(); ++each) {
      if (!(takes[each] == 'f' ? flag(numbers[each]) : number(numbers[each]))) return length;
    }
    if (takes.empty()) return length;
    const Point origin = g_ascii_islower(command) ? current : Point{};
    const auto point = [&](std::size_t first) {
      return Point{origin.x + numbers[first], origin.y + numbers[first + 1]};
    };
    const Point reflected{2 * current.x - control.x, 2 * current.y - control.y};
    Point to;
    switch (g_ascii_toupper(command)) {
      case 'M':
        to = start = control = point(0);
        command = g_ascii_islower(command) ? 'l' : 'L';
        break;
      case 'H':
        to = {origin.x + numbers[0], current.y};
        length += distance(current, to);
        break;
      case 'V':
        to = {current.x, origin.y + numbers[0]};
        length += distance(current, to);
        break;
      case 'C':
        to = point(4);
        length += distance(current, point(0)) + distance(point(0), point(2)) + distance(point(2), to);
        control = point(2);
        break;
      case 'S':
        to = point(2);
        length += distance(current, reflected) + distance(reflected, point(0)) + distance(point(0), to);
        control = point(0);
        break;
      case 'Q':
        to = point(2);
        length += distance(current, point(0)) + distance(point(0), to);
        control = point(0);
        break;
      case 'T':
        to = point(0);
        length += distance(current, reflected) + distance(reflected, to);
        control = reflected;
        break;
      case 'A': {
        to = point(5);
        // The radii grow until the ellipse reaches from one end to the other.
        const double angle = numbers[2] * std::numbers::pi / 180;
        const double dx = (current.x - to.x) / 2;
        const double dy = (current.y - to.y) / 2;
        const double x = std::cos(angle) * dx + std::sin(angle) * dy;
        const double y = -std::sin(angle) * dx + std::cos(angle) * dy;
        double rx = std::abs(numbers[0]);
        double ry = std::abs(numbers[1]);
        if (rx == 0 || ry == 0) {
          length += distance(current, to);
        } else {
          const double reach = std::max(1.0, std::sqrt(x * x / (rx * rx) + y * y / (ry * ry)));
          length += 4 * reach * (rx + ry);
        }
        break;
      }
      default:
        to = point(0);
        length += distance(current, to);
        break;
    }
    if (std::string_view("CSQT").find(g_ascii_toupper(command)) == std::string_view::npos) control = to;
    current = to;
  }
  return length;
}

/// At least as long as what a shape of `name` outlines, with `keys` and `values` its attributes, in a drawing whose
/// longer side is `side`.
double shapeLength(std::string_view name, const char** keys, const char** values, double side) {
  std::map<std::string_view, double> sizes;
  double listed = 0;
  for (; *keys; ++keys, ++values) {
    const std::string_view key = *keys;
    if (key == "points") listed = outlineLength(std::string("M") + *values + "z");
    if (key == "d") listed = outlineLength(*values);
    char* unit = nullptr;
    const double number = std::abs(g_ascii_strtod(*values, &unit));
    const std::string_view suffix = trimmed(unit);
    // A share of a viewport, or any other unit, is held to be as long as it can be.
    const double factor = suffix.empty() || suffix == "px" ? 1
                          : suffix == "%"                  ? side * mostStretch / 100
                                                           : std::max(96.0, side);
    sizes[key] = std::isfinite(number) ? number * factor : 0;
  }
  const auto size = [&](std::string_view key) { return sizes.contains(key) ? sizes[key] : 0.0; };
  if (name == "rect") return 2 * (size("width") + size("height"));
  if (name == "circle") return 2 * std::numbers::pi * size("r");
  if (name == "ellipse") return 4 * (size("rx") + size("ry"));
  if (name == "line") return size("x1") + size("y1") + size("x2") + size("y2");
  return listed;
}

/// Whether an XML declaration names no encoding but UTF-8, the one that the rules read a file in.
bool namesOnlyUtf8(std::string_view declaration) {
  const std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return true;
  std::string named(trimmed(declaration.substr(at + 8)));
  std::transform(named.begin(), named.end(), named.begin(), [](char c) { return g_ascii_tolower(c); });
  return named.starts_with("=\"utf-8\"") || named.starts_with("='utf-8'");
}

/// Reads the document as librsvg would, and notes the first rule that it breaks. It counts what drawing it would go
/// through, and how deep, with each `<use>` and each clip path standing for what it leads to.
class Reading {
 public:
  Reading(const std::string& source, Vector2 size) : _size(size), _side(std::max(size.x, size.y)) {
    GMarkupParser parser{.start_element = &Reading::open,
                         .end_element = &Reading::close,
                         .text = &Reading::text,
                         .passthrough = &Reading::passThrough};
    _context = g_markup_parse_context_new(&parser, {}, this, nullptr);
    GError* error = nullptr;
    if (g_markup_parse_context_parse(_context, source.data(), static_cast<gssize>(source.size()), &error)) {
      g_markup_parse_context_end_parse(_context, &error);
    }
    if (error && !_refusal) refuse(fmt::format("it is no well-formed SVG: {}", g_strchomp(error->message)));
    if (error) g_error_free(error);
    g_markup_parse_context_free(_context);
    _context = nullptr;
    if (!_refusal) walkDrawn();
  }

  const std::optional<DrawingRefusal>& refusal() const { return _refusal; }

 private:
  struct Element {
    std::vector<int> children;
    /// What it draws besides its children: what a `<use>` repeats, the clip path that clips it.
    std::vector<std::string> leadsTo;
    std::string name;
    Linear transform;
    int line = 1;
    /// Its own, without children or what it leads to.
    std::size_t cost = 1;
    /// At least that of its outline, in its own units: where a dash list may cut it.
    double length = 0;
  };

  static Reading& of(void* self) { return *static_cast<Reading*>(self); }

  /// The name of the innermost open element.
  std::string_view within() const {
    return _open.empty() ? ""sv : std::string_view(_elements[static_cast<std::size_t>(_open.back())].name);
  }

  int line() const {
    int line = 1;
    if (_context) g_markup_parse_context_get_position(_context, &line, nullptr);
    return line;
  }

  void refuse(const std::string& what, std::optional<int> at = {}) {
    if (!_refusal) _refusal.emplace(at.value_or(line()), what);
  }

  /// Stops the parse at a broken rule.
  bool stopIfRefused(GError** stop) const {
    if (_refusal) g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "refused");
    return _refusal.has_value();
  }

  static void open(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* self,
                   GError** stop) {
    of(self).openElement(name, keys, values);
    of(self).stopIfRefused(stop);
  }

  void openElement(std::string_view name, const char** keys, const char** values) {
    const bool isRoot = _elements.empty();
    if (name.find(':') != std::string_view::npos) {
      refuse(fmt::format("<{}> is of a namespace that a drawing may not use", name));
    } else if (!isAmong(elements, name) || (name == "svg") != isRoot) {
      refuse(fmt::format("<{}> is not among the elements that a drawing may hold; draw it as shapes", name));
    }
    const int index = static_cast<int>(_elements.size());
    Element& element = _elements.emplace_back();
    element.name = name;
    element.line = line();
    element.length = shapeLength(name, keys, values, _side);
    for (; *keys && !_refusal; ++keys, ++values) readAttribute(element, name, *keys, *values, index);
    if (!_open.empty()) _elements[static_cast<std::size_t>(_open.back())].children.push_back(index);
    _open.push_back(index);
  }

  void readAttribute(Element& element, std::string_view name, std::string_view key, std::string_view value, int index) {
    const auto wrong = [&](const std::string& what) {
      if (!what.empty()) refuse(fmt::format("{}=\"{}\" {}", key, value, what));
    };
    if (key == "xmlns" || key.starts_with("xmlns:")) {
      const bool isKnown =
          (key == "xmlns" && value == svgNamespace) || (key == "xmlns:xlink" && value == xlinkNamespace);
      if (!isKnown) wrong("declares a namespace that a drawing may not use");
      return;
    }
    if (!isAmong(properties, key) && !isAmong(attributes, key)) {
      return wrong(key.find(':') != std::string_view::npos ? "is of a namespace that a drawing may not use"
                                                           : "is not among the attributes that a drawing may use");
    }
    if (key == "id") {
      if (value.empty() || !std::all_of(value.begin(), value.end(), isNameCharacter)) {
        return wrong("must be a name of letters, digits, \"-\" and \"_\"");
      }
      _ids.emplace(value, index);
      return;
    }
    if (key == "style") {
      return wrong(misfitOfStyle(value, false, _side, [&](std::string_view property, std::string_view setTo) {
        if (property == "clip-path") noteClip(element, setTo);
        if (property == "stroke-dasharray") noteDashes(setTo);
      }));
    }
    if (key == "d" || key == "points") {
      if (!std::all_of(value.begin(), value.end(), [](char c) {
            return isSpace(c) ||
                   std::string_view("0123456789.,+-eEMmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
          })) {
        return wrong("is not an outline");
      }
      element.cost += pointsIn(value);
      if (pointsIn(value) > mostPointsPerOutline) {
        return refuse(fmt::format("{}=\"...\" has {} points, more than the {} that one outline may have", key,
                                  pointsIn(value), mostPointsPerOutline));
      }
      return;
    }
    if (key == "href" || key == "xlink:href") {
      if (!value.starts_with('#') || !std::all_of(value.begin() + 1, value.end(), isNameCharacter)) {
        return wrong("must be \"#name\" of an element of the file");
      }
      if (name == "use") element.leadsTo.emplace_back(value.substr(1));
      return;
    }
    if (key == "transform" || key == "gradientTransform") {
      if (std::string misfit = misfitOfCharacters(value); !misfit.empty()) return wrong(misfit);
      if (std::string misfit = misfitOfFunctions(value, transformFunctions); !misfit.empty()) return wrong(misfit);
      const std::optional<Linear> linear = linearOf(value);
      if (!linear) return wrong("gives a function other numbers than it takes");
      // A gradient's costs by the pixels that it paints, which it does not change.
      if (key == "transform") element.transform = element.transform * *linear;
      return;
    }
    if (key == "viewBox" && _elements.size() == 1) {
      // Its size is read with the root's: here only how it stretches the drawing's units to its points.
      std::string list(value);
      std::replace(list.begin(), list.end(), ',', ' ');
      double numbers[4]{};
      char* rest = list.data();
      for (double& number : numbers) number = g_ascii_strtod(rest, &rest);
      if (numbers[2] > 0 && numbers[3] > 0) {
        element.transform = Linear{_size.x / numbers[2], 0, 0, _size.y / numbers[3]} * element.transform;
      }
      return;
    }
    if (key == "clipPathUnits" && value != "userSpaceOnUse") {
      // In those of the clipped element's box, what the clip path holds is stretched by a size that the file does not
      // bound: a text in it came to Pango at a size beyond what it can hold.
      return wrong("must be \"userSpaceOnUse\", the units of the clipped element");
    }
    if (key == "clip-path") noteClip(element, value);
    if (key == "stroke-dasharray") noteDashes(value);
    wrong(misfitOfProperty(key, value, _side));
  }

  /// Any outline may be cut by any dash list of the file, which a style sheet may give to any element.
  void noteDashes(std::string_view value) {
    const std::optional<std::vector<double>> dashes = dashListOf(value);
    if (!dashes) return;
    double total = 0;
    for (const double dash : *dashes) total += dash;
    if (total > 0) _dashesPerUnit = std::max(_dashesPerUnit, static_cast<double>(dashes->size()) / total);
  }

  static void noteClip(Element& element, std::string_view value) {
    if (const auto target = urlTarget(value)) element.leadsTo.emplace_back(*target);
  }

  static void close(GMarkupParseContext*, const char*, void* self, GError**) {
    Reading& reading = of(self);
    if (!reading._open.empty()) reading._open.pop_back();
  }

  static void text(GMarkupParseContext*, const char* text, gsize length, void* self, GError** stop) {
    Reading& reading = of(self);
    const std::string_view within = reading.within();
    const std::string_view content(text, length);
    if (within == "style") {
      const auto declared = [&](std::string_view property, std::string_view value) {
        if (property == "stroke-dasharray") reading.noteDashes(value);
      };
      if (std::string wrong = misfitOfStyle(content, true, reading._side, declared); !wrong.empty()) {
        reading.refuse("the style sheet " + wrong);
      }
    } else if (within == "text" || within == "tspan") {
      const auto characters = static_cast<std::size_t>(
          std::count_if(content.begin(), content.end(), [](char c) { return (c & 0xc0) != 0x80; }));
      // Each is laid out again wherever a `<use>` repeats its text.
      Element& element = reading._elements[static_cast<std::size_t>(reading._open.back())];
      element.cost += characters;
      // The outline of a letter is no longer than eight times the largest size of a font.
      element.length += static_cast<double>(characters) * 8 * reading._side;
      reading._textCharacters += characters;
      if (reading._textCharacters > mostTextCharacters) {
        reading.refuse(fmt::format("its texts have more than the {} characters that a drawing may hold in all",
                                   mostTextCharacters));
      }
    }
    reading.stopIfRefused(stop);
  }

  static void passThrough(GMarkupParseContext*, const char* text, gsize length, void* self, GError** stop) {
    Reading& reading = of(self);
    const std::string_view content(text, length);
    const bool isComment = content.starts_with("<!--");
    const bool isDeclaration = content.starts_with("<?xml ") && reading._elements.empty();
    if (isDeclaration && !namesOnlyUtf8(content)) {
      reading.refuse(
          "the XML declaration names an encoding other than UTF-8, in which librsvg would read other markup "
          "than the rules do");
    }
    if (isComment && reading.within() == "style") {
      reading.refuse("a comment in a style sheet is refused rather than read: leave it out");
    } else if (!isComment && !isDeclaration) {
      reading.refuse(
          fmt::format("\"{}\" is refused: a drawing holds elements, texts and comments only", content.substr(0, 9)));
    }
    reading.stopIfRefused(stop);
  }

  /// Walks what drawing the document goes through, from the root, up to a little beyond what is allowed.
  void walkDrawn() {
    std::vector<int> visiting;
    const std::size_t cost = costOf(0, 1, Linear{}, visiting);
    if (!_refusal && cost > mostElementsDrawn) {
      refuse(fmt::format("drawing the SVG would go through more than {} elements and points (each dash counting as "
                         "a point), which would stall the game",
                         mostElementsDrawn),
             1);
    }
  }

  /// A reference back into its own element counts once, as librsvg refuses it.
  std::size_t costOf(int index, int depth, Linear outer, std::vector<int>& visiting) {
    if (static_cast<std::size_t>(index) >= _elements.size() ||
        std::find(visiting.begin(), visiting.end(), index) != visiting.end()) {
      return 1;
    }
    const Element& element = _elements[static_cast<std::size_t>(index)];
    if (depth > deepestNesting) {
      refuse(fmt::format("it nests elements, the uses that they follow and the clip paths that clip them more than {} "
                         "deep",
                         deepestNesting),
             element.line);
      return 1;
    }
    const Linear here = outer * element.transform;
    if (const auto [most, least] = here.stretches(); most > mostStretch || least < 1 / mostStretch) {
      refuse(fmt::format("<{}> is drawn {:.3g} to {:.3g} times as large as written, with the viewBox and the "
                         "transforms around it, but may be drawn from 1/{} to {} times",
                         element.name, least, most, mostStretch, mostStretch),
             element.line);
      return 1;
    }
    visiting.push_back(index);
    std::size_t total = element.cost;
    // Each dash is drawn as an outline of its own.
    if (_dashesPerUnit > 0) {
      total += static_cast<std::size_t>(
          std::ceil(std::fmin(element.length * _dashesPerUnit, static_cast<double>(mostElementsDrawn) + 1)));
    }
    for (const int child : element.children) {
      if (total > mostElementsDrawn || _refusal) break;
      total += costOf(child, depth + 1, here, visiting);
    }
    for (const std::string& target : element.leadsTo) {
      const auto found = _ids.find(target);
      if (found != _ids.end() && total <= mostElementsDrawn && !_refusal) {
        total += costOf(found->second, depth + 1, here, visiting);
      }
    }
    visiting.pop_back();
    return total;
  }

  Vector2 _size;
  double _side;
  GMarkupParseContext* _context = nullptr;
  std::vector<Element> _elements;
  std::map<std::string, int, std::less<>> _ids;
  std::vector<int> _open;
  std::size_t _textCharacters = 0;
  /// The most dashes per unit of length of any dash list in the file.
  double _dashesPerUnit = 0;
  std::optional<DrawingRefusal> _refusal;
};

}  // namespace

void enforce(const std::string& source, Vector2 size) {
  if (source.size() > mostBytes) {
    throw DrawingRefusal(1, fmt::format("the SVG has more than the {} KB that a drawing may have", mostBytes / 1024));
  }
  const double side = std::max(size.x, size.y);
  if (side > mostSide) {
    throw DrawingRefusal(1, fmt::format("the drawing is {} by {}, larger than the {} a side that a drawing may be",
                                        size.x, size.y, mostSide));
  }
  const Reading reading(source, size);
  if (reading.refusal()) throw *reading.refusal();
}

}  // namespace brisk::DrawingRules
