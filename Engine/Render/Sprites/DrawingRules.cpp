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
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Render/Sprites/Sprite.h"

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
/// Characters of all the texts of a drawing, each of which the text engine lays out: 13 at most in ours. A letter of
/// a font can be an outline of thousands of points several times as wide as its size; 100 of the costliest that we
/// found, in one text at the size of the drawing, took 530 ms to draw, and 900 at the least size 22 s.
constexpr std::size_t mostTextCharacters = 100;
/// Stops of one gradient, which the rasteriser looks through for every pixel that it paints: 6 at most in ours. A
/// radial one of 16 costs as one of 2, and one of 1500 took 1.6 s over the drawing twice.
constexpr std::size_t mostGradientStops = 16;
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

/// How much a drawing may paint at its largest raster, in times its own area: every fill and stroke over the box around
/// it within the drawing and along its edges, each time that a `<use>` repeats it, and every picture of its own that
/// the rasteriser paints an element into and then onto the drawing. Ours paint up to 87 times their area by this
/// reckoning (and take 115 ms at most); just under it, the costliest that we could make took 240 ms of a processor at
/// 2048 by 2048 pixels, and 313 ms on a busy machine, within the 400 ms that the content check allows.
constexpr double mostOverdraw = 120;
/// What painting the same area costs with a gradient, and a picture of its own as large as the drawing (librsvg gives
/// one to every element with an `opacity`), against a plain colour seen through, which takes 2 ms for the area of
/// 2048 by 2048 pixels: a radial gradient seen through 95 ms, a slanted linear one 52 ms (one that runs upright 8 ms),
/// and a picture of its own 9 ms, or 24 ms where it is held within another, in memory that no picture took before.
constexpr double linearGradientWeight = 30;
constexpr double uprightLinearGradientWeight = 5;
constexpr double radialGradientWeight = 50;
constexpr double layerWeight = 5;
constexpr double nestedLayerWeight = 8;
/// What walking an outline's edges down the rows costs, as the pixels of a row that painting would cost as much, per
/// pixel of outline: measured on outlines of 2000 points whose edges all cross each other, which a stroke doubles and
/// joins at every corner.
constexpr double fillEdgePixels = 200;
constexpr double strokeEdgePixels = 800;
/// A stroke reaches beyond its outline by half its width, and a mitred corner by up to 4 times that by default.
constexpr double strokeReach = 2;
/// How long the edges of a letter are, in times its size: some letters are several times as wide as their size, and
/// intricate.
constexpr double letterEdges = 16;

/// The properties that bear on how much is painted, and the elements that paint an outline.
constexpr std::string_view paintProperties = "fill stroke stroke-width opacity font-size";
constexpr std::string_view shapes = "path rect circle ellipse line polyline polygon";
/// Those whose children are not drawn where they stand: what they hold is drawn where it is referred to.
constexpr std::string_view undrawn = "defs clipPath linearGradient radialGradient stop title desc style";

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
/// that is not exactly librsvg's. `declared` hears of each property that it sets, with the selector of its rule (empty
/// in a `style` attribute).
using Declared = std::function<void(std::string_view selector, std::string_view name, std::string_view value)>;
std::string misfitOfStyle(std::string_view text, bool isSheet, double side, const Declared& declared = {}) {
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

  const auto misfitOfDeclarations = [&](std::string_view declarations, std::string_view selector) -> std::string {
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
      if (declared) declared(selector, name, value);
    }
    return {};
  };

  if (!isSheet) return misfitOfDeclarations(text, {});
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
    if (std::string wrong = misfitOfDeclarations(body->front(), selector); !wrong.empty()) return wrong;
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

/// A transform, as x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  /// `this` after `inner`, as in `transform="this inner"`.
  Affine operator*(Affine inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

  /// How many times it makes an area larger.
  double areaStretch() const { return std::abs(a * d - b * c); }

  /// The most and the least that it stretches a length by.
  std::pair<double, double> stretches() const {
    const double q = std::hypot((a + d) / 2, (b - c) / 2);
    const double r = std::hypot((a - d) / 2, (b + c) / 2);
    // The least from the determinant, which keeps its precision where the two are far apart.
    return {q + r, q + r > 0 ? std::abs(a * d - b * c) / (q + r) : 0};
  }
};

/// A `transform` whose functions are known to be among `transformFunctions`; nothing when one has other numbers than it
/// takes.
std::optional<Affine> affineOf(std::string_view transform) {
  Affine whole;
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
    Affine step;
    if (function == "matrix" && count == 6) {
      step = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    } else if (function == "translate" && (count == 1 || count == 2)) {
      step = Affine::translation(numbers[0], count == 2 ? numbers[1] : 0);
    } else if (function == "scale" && (count == 1 || count == 2)) {
      step = {numbers[0], 0, 0, numbers[count - 1]};
    } else if (function == "rotate" && (count == 1 || count == 3)) {
      const Affine around = count == 3 ? Affine::translation(numbers[1], numbers[2]) : Affine{};
      step = around * Affine{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)} *
             Affine::translation(-around.e, -around.f);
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

/// An upright box, empty until a point is taken in.
struct Box {
  double left = HUGE_VAL, bottom = HUGE_VAL, right = -HUGE_VAL, top = -HUGE_VAL;

  void take(double x, double y) {
    left = std::fmin(left, x);
    right = std::fmax(right, x);
    bottom = std::fmin(bottom, y);
    top = std::fmax(top, y);
  }

  Box grown(double by) const { return left > right ? *this : Box{left - by, bottom - by, right + by, top + by}; }

  /// The box around this one where `transform` places it.
  Box placed(const Affine& transform) const {
    Box placed;
    if (left > right) return placed;
    for (const double x : {left, right}) {
      for (const double y : {bottom, top}) {
        placed.take(transform.a * x + transform.c * y + transform.e, transform.b * x + transform.d * y + transform.f);
      }
    }
    return placed;
  }

  double area() const { return left > right ? 0 : (right - left) * (top - bottom); }

  /// Its height within the rows from 0 to `size.y`.
  double heightWithin(Vector2 size) const { return std::fmax(0.0, std::fmin(top, size.y) - std::fmax(bottom, 0.0)); }

  /// Its area within the rectangle from the origin to `size`.
  double areaWithin(Vector2 size) const {
    const double width = std::fmin(right, size.x) - std::fmax(left, 0.0);
    const double height = std::fmin(top, size.y) - std::fmax(bottom, 0.0);
    return width > 0 && height > 0 ? width * height : 0;
  }
};

/// What an outline covers: how long it is at least, and the box around it, in its own units.
struct Outline {
  double length = 0;
  Box box;
};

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
/// an arc no longer than the whole of its ellipse, which each lie within the box around those. Up to the first number
/// that cannot be read, as librsvg draws it.
Outline outlineOf(const std::string& path) {
  struct Point {
    double x = 0, y = 0;
  };
  const auto distance = [](Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); };
  const char* at = path.c_str();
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
  Outline outline;
  double& length = outline.length;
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
      if (!(takes[each] == 'f' ? flag(numbers[each]) : number(numbers[each]))) return outline;
    }
    if (takes.empty()) return outline;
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
        outline.box.take(point(0).x, point(0).y);
        outline.box.take(control.x, control.y);
        break;
      case 'S':
        to = point(2);
        length += distance(current, reflected) + distance(reflected, point(0)) + distance(point(0), to);
        control = point(0);
        outline.box.take(reflected.x, reflected.y);
        outline.box.take(control.x, control.y);
        break;
      case 'Q':
        to = point(2);
        length += distance(current, point(0)) + distance(point(0), to);
        control = point(0);
        outline.box.take(control.x, control.y);
        break;
      case 'T':
        to = point(0);
        length += distance(current, reflected) + distance(reflected, to);
        control = reflected;
        outline.box.take(control.x, control.y);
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
          // The ellipse reaches no farther from either end than its longer diameter.
          const double diameter = 2 * reach * std::max(rx, ry);
          for (const Point end : {current, to}) {
            outline.box.take(end.x - diameter, end.y - diameter);
            outline.box.take(end.x + diameter, end.y + diameter);
          }
        }
        break;
      }
      default:
        to = point(0);
        length += distance(current, to);
        break;
    }
    if (std::string_view("CSQT").find(g_ascii_toupper(command)) == std::string_view::npos) control = to;
    outline.box.take(to.x, to.y);
    current = to;
  }
  return outline;
}

/// What a shape of `name` outlines, with `keys` and `values` its attributes, in a drawing whose longer side is `side`:
/// at least its length, and its box, or none where a size in other units than user units leaves it unknown.
std::pair<double, std::optional<Box>> shapeOutline(std::string_view name, const char** keys, const char** values,
                                                   double side) {
  std::map<std::string_view, double> sizes;
  std::optional<Outline> listed;
  bool isPlain = true;
  for (; *keys; ++keys, ++values) {
    const std::string_view key = *keys;
    if (key == "points") listed = outlineOf(std::string("M") + *values + "z");
    if (key == "d") listed = outlineOf(*values);
    char* unit = nullptr;
    const double number = g_ascii_strtod(*values, &unit);
    const std::string_view suffix = trimmed(unit);
    const bool isUserUnits = suffix.empty() || suffix == "px";
    if (!isUserUnits && isAmong("x y width height cx cy r rx ry x1 y1 x2 y2", key)) isPlain = false;
    // A share of a viewport, or any other unit, is held to be as long as it can be.
    const double factor = isUserUnits ? 1 : suffix == "%" ? side * mostStretch / 100 : std::max(96.0, side);
    sizes[key] = std::isfinite(number) ? number * factor : 0;
  }
  const auto size = [&](std::string_view key) { return sizes.contains(key) ? sizes[key] : 0.0; };
  const auto length = [&](std::string_view key) { return std::abs(size(key)); };
  Box box;
  const auto around = [&](double x, double y, double xReach, double yReach) {
    box.take(x - xReach, y - yReach);
    box.take(x + xReach, y + yReach);
  };
  double outlined = 0;
  if (name == "rect") {
    outlined = 2 * (length("width") + length("height"));
    box.take(size("x"), size("y"));
    box.take(size("x") + size("width"), size("y") + size("height"));
  } else if (name == "circle") {
    outlined = 2 * std::numbers::pi * length("r");
    around(size("cx"), size("cy"), length("r"), length("r"));
  } else if (name == "ellipse") {
    outlined = 4 * (length("rx") + length("ry"));
    around(size("cx"), size("cy"), length("rx"), length("ry"));
  } else if (name == "line") {
    outlined = length("x1") + length("y1") + length("x2") + length("y2");
    box.take(size("x1"), size("y1"));
    box.take(size("x2"), size("y2"));
  } else if (listed) {
    outlined = listed->length;
    box = listed->box;
  }
  return {outlined, isPlain ? std::optional(box) : std::nullopt};
}

/// Whether a linear gradient with `keys` and `values` as its attributes runs along an axis of its units, which its box
/// and its transform keep upright: then librsvg paints it a row or a column at a time, for little more than a plain
/// colour, wherever what it paints is upright too. One that takes its ends from another, or repeats, is held to be
/// slanted.
bool runsAlongAnAxis(const char** keys, const char** values) {
  std::map<std::string_view, std::string_view> given;
  for (; *keys; ++keys, ++values) given[*keys] = trimmed(*values);
  if (given.contains("href") || given.contains("xlink:href")) return false;
  if (given.contains("spreadMethod") && given["spreadMethod"] != "pad") return false;
  if (given.contains("gradientTransform")) {
    const std::optional<Affine> transform = affineOf(given["gradientTransform"]);
    if (!transform || transform->b != 0 || transform->c != 0) return false;
  }
  const auto end = [&](std::string_view key, std::string_view otherwise) {
    const auto found = given.find(key);
    return found == given.end() ? otherwise : found->second;
  };
  return end("x1", "0") == end("x2", "100%") || end("y1", "0") == end("y2", "0");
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
/// through, how deep, and what it would paint, with each `<use>` and each clip path standing for what it leads to.
class Reading {
 public:
  Reading(const std::string& source, Vector2 size)
      : _size(size), _side(std::max(size.x, size.y)), _density(Sprite::highestDensityOf(size)) {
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
    Affine transform;
    /// Where a `<use>` places what it repeats, within its transform, unless it is given in other units than user units.
    Affine offset;
    bool isOffsetKnown = true;
    int line = 1;
    /// Its own, without children or what it leads to.
    std::size_t cost = 1;
    /// At least that of its outline, in its own units: where a dash list may cut it.
    double length = 0;
    /// At least that of its outline alone, whose edges the rasteriser walks row by row.
    double edges = 0;
    /// Around its outline, in its own units; none where that is not known, which counts as the whole drawing.
    std::optional<Box> box;
    std::size_t characters = 0;
    std::size_t stops = 0;
    /// For a linear gradient: whether it runs along an axis of its units.
    bool isUpright = false;
    /// Its id and classes, which a style sheet's selectors may name.
    std::vector<std::string> names;
    /// The properties of painting that it sets itself; from its `style` where both set one.
    std::map<std::string, std::string, std::less<>> paint;
    std::vector<std::string> styled;
  };

  /// What a fill or a stroke weighs against a plain colour (0 for none), where the element that it paints is placed
  /// upright, and where it is turned or slanted.
  struct Weight {
    double upright = 0, slanted = 0;
  };

  /// How an element is painted, as inherited.
  struct Paint {
    Weight fill{1, 1};
    Weight stroke;
    double strokeWidth = 1;
    /// At least librsvg's default.
    double fontSize = 16;
  };

  /// A declaration of a style sheet, for the elements that its selector may select.
  struct Declaration {
    std::vector<std::string> selected;
    std::string name, value;
  };

  /// What a style sheet may set on an element, at the most that it weighs: 0 where it sets nothing.
  struct Sheet {
    Weight fill, stroke;
    double strokeWidth = 0, fontSize = 0;
    bool isSeenThrough = false;

    void take(const Sheet& other) {
      fill = heavier(fill, other.fill);
      stroke = heavier(stroke, other.stroke);
      strokeWidth = std::fmax(strokeWidth, other.strokeWidth);
      fontSize = std::fmax(fontSize, other.fontSize);
      isSeenThrough = isSeenThrough || other.isSeenThrough;
    }
  };

  static Weight heavier(Weight one, Weight other) {
    return {std::fmax(one.upright, other.upright), std::fmax(one.slanted, other.slanted)};
  }

  static bool isSeenThrough(std::string_view opacity) { return userUnits(opacity).value_or(0) < 1; }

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
    std::tie(element.length, element.box) = shapeOutline(name, keys, values, _side);
    element.edges = element.length;
    element.isUpright = name == "linearGradient" && runsAlongAnAxis(keys, values);
    element.names.emplace_back(name);
    for (; *keys && !_refusal; ++keys, ++values) readAttribute(element, name, *keys, *values, index);
    if (!_open.empty()) {
      Element& parent = _elements[static_cast<std::size_t>(_open.back())];
      parent.children.push_back(index);
      if (name == "stop" && ++parent.stops > mostGradientStops) {
        refuse(fmt::format("<{}> has more than the {} stops that a gradient may have", parent.name, mostGradientStops));
      }
    }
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
      element.names.emplace_back(value);
      return;
    }
    if (key == "class") {
      for (std::string_view rest = value; !trimmed(rest).empty();) {
        rest = trimmed(rest);
        const std::size_t end = std::min(rest.find_first_of(" \t\n\r"), rest.size());
        element.names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end);
      }
    }
    if (key == "style") {
      return wrong(
          misfitOfStyle(value, false, _side, [&](std::string_view, std::string_view property, std::string_view setTo) {
            if (property == "clip-path") noteClip(element, setTo);
            if (property == "stroke-dasharray") noteDashes(setTo);
            notePaint(element, property, setTo, true);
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
      const std::optional<Affine> affine = affineOf(value);
      if (!affine) return wrong("gives a function other numbers than it takes");
      // A gradient's costs by the pixels that it paints, which it does not change.
      if (key == "transform") element.transform = element.transform * *affine;
      return;
    }
    if (name == "use" && (key == "x" || key == "y")) {
      const std::optional<double> offset = userUnits(value);
      (key == "x" ? element.offset.e : element.offset.f) = offset.value_or(0);
      element.isOffsetKnown = element.isOffsetKnown && offset;
    }
    if (key == "viewBox" && _elements.size() == 1) {
      // Its size is read with the root's: here only how it stretches the drawing's units to its points.
      std::string list(value);
      std::replace(list.begin(), list.end(), ',', ' ');
      double numbers[4]{};
      char* rest = list.data();
      for (double& number : numbers) number = g_ascii_strtod(rest, &rest);
      if (numbers[2] > 0 && numbers[3] > 0) {
        const double x = _size.x / numbers[2];
        const double y = _size.y / numbers[3];
        element.transform = Affine{x, 0, 0, y, -numbers[0] * x, -numbers[1] * y} * element.transform;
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
    notePaint(element, key, value, false);
    wrong(misfitOfProperty(key, value, _side));
  }

  /// Those properties that bear on how much is painted; a `style` sets one over the attribute.
  static void notePaint(Element& element, std::string_view name, std::string_view value, bool isStyle) {
    if (!isAmong(paintProperties, name)) return;
    const bool isStyled = std::find(element.styled.begin(), element.styled.end(), name) != element.styled.end();
    if (isStyled && !isStyle) return;
    element.paint[std::string(name)] = trimmed(value);
    if (isStyle && !isStyled) element.styled.emplace_back(name);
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
      const auto declared = [&](std::string_view selector, std::string_view property, std::string_view value) {
        if (property == "stroke-dasharray") reading.noteDashes(value);
        if (isAmong(paintProperties, property)) {
          // Any element that the selector names in any of its parts, which takes in all that it selects.
          Declaration& declaration =
              reading._sheet.emplace_back(Declaration{{}, std::string(property), std::string(trimmed(value))});
          std::size_t start = 0;
          for (std::size_t at = 0; at <= selector.size(); ++at) {
            if (at < selector.size() && isNameCharacter(selector[at])) continue;
            if (at > start) declaration.selected.emplace_back(selector.substr(start, at - start));
            if (at < selector.size() && selector[at] == '*') declaration.selected.emplace_back("*");
            start = at + 1;
          }
        }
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
      element.characters += characters;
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
    matchSheet();
    std::vector<int> visiting;
    const std::size_t cost = costOf(0, 1, {}, visiting);
    if (!_refusal && cost > mostElementsDrawn) {
      refuse(fmt::format("drawing the SVG would go through more than {} elements and points (each dash counting as "
                         "a point), which would stall the game",
                         mostElementsDrawn),
             1);
    }
    if (!_refusal && _painted > mostOverdraw * area()) {
      refuse(fmt::format("drawing it would paint about {:.0f} times its own area, more than the {:.0f} that a drawing "
                         "may: each fill and stroke over its box and along its edges, a gradient {:.0f} to {:.0f} "
                         "times, and a picture of its own for each opacity {:.0f} times, or {:.0f} within another",
                         _painted / area(), mostOverdraw, uprightLinearGradientWeight, radialGradientWeight,
                         layerWeight, layerWeight + nestedLayerWeight),
             _passedAt);
    }
  }

  /// Where an element is drawn: how it is placed, how it is painted, and whether it is drawn at all.
  struct Around {
    Affine transform;
    Paint paint;
    bool isShown = true;
    /// Whether it is the target of a reference, as a clip path is, rather than a child.
    bool isTarget = false;
    /// How many pictures of their own the elements around it are painted into.
    int pictures = 0;
    /// Whether where it lies is known; else it may cover the whole drawing.
    bool isPlaced = true;
  };

  /// A reference back into its own element counts once, as librsvg refuses it.
  std::size_t costOf(int index, int depth, const Around& around, std::vector<int>& visiting) {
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
    const Affine here = around.transform * element.transform;
    if (const auto [most, least] = here.stretches(); most > mostStretch || least < 1 / mostStretch) {
      refuse(fmt::format("<{}> is drawn {:.3g} to {:.3g} times as large as written, with the viewBox and the "
                         "transforms around it, but may be drawn from 1/{} to {} times",
                         element.name, least, most, mostStretch, mostStretch),
             element.line);
      return 1;
    }
    const Sheet& sheet = _sheetFor[static_cast<std::size_t>(index)];
    const Paint paint = paintOf(element, sheet, around.paint);
    const bool isShown =
        around.isShown && ((around.isTarget && element.name == "clipPath") || !isAmong(undrawn, element.name));
    const int pictures = around.pictures + (isShown && hasPictureOfItsOwn(element, sheet) ? 1 : 0);
    if (isShown)
      notePainted(element, {here, paint, isShown, around.isTarget, around.pictures, around.isPlaced}, pictures);
    visiting.push_back(index);
    std::size_t total = element.cost;
    // Each dash is drawn as an outline of its own.
    if (_dashesPerUnit > 0) {
      total += static_cast<std::size_t>(
          std::ceil(std::fmin(element.length * _dashesPerUnit, static_cast<double>(mostElementsDrawn) + 1)));
    }
    for (const int child : element.children) {
      if (total > mostElementsDrawn || _refusal) break;
      total += costOf(child, depth + 1, {here, paint, isShown, false, pictures, around.isPlaced}, visiting);
    }
    for (const std::string& target : element.leadsTo) {
      const auto found = _ids.find(target);
      if (found != _ids.end() && total <= mostElementsDrawn && !_refusal) {
        // A clip path is painted as a plain mask, whatever paints what it clips.
        const bool isClip = _elements[static_cast<std::size_t>(found->second)].name == "clipPath";
        const Around within{here * element.offset,
                            isClip ? Paint{} : paint,
                            isShown,
                            true,
                            pictures,
                            around.isPlaced && element.isOffsetKnown};
        total += costOf(found->second, depth + 1, within, visiting);
      }
    }
    visiting.pop_back();
    return total;
  }

  double area() const { return static_cast<double>(_size.x) * _size.y; }

  /// Adds what `element` paints itself to what the drawing paints. `drawn` gives the transform into the drawing's
  /// points, with the element's own, and the pictures of their own around it; `pictures` is that with its own.
  void notePainted(const Element& element, const Around& drawn, int pictures) {
    const Affine& here = drawn.transform;
    const Paint& paint = drawn.paint;
    const double stretch = here.stretches().first;
    // Within the drawing, and within the slanted box where the transform takes the box around the outline.
    const auto covered = [&](double reach) {
      if (!element.box || !drawn.isPlaced) return area();
      const Box box = element.box->grown(reach);
      return std::fmin(box.placed(here).areaWithin(_size), box.area() * here.areaStretch());
    };
    // In the drawing's points, as wide as the pixels that each pixel of the outline costs at the largest raster. Only
    // the rows of the drawing are walked, which each piece of the outline that runs up or down once crosses once: a
    // curve, flattened, goes up and down 3 times at most.
    const auto alongEdges = [&](double pixels, double reach) {
      const double height =
          element.box && drawn.isPlaced ? element.box->grown(reach).placed(here).heightWithin(_size) : _size.y;
      const double walked =
          std::fmin(element.edges * stretch, 3 * static_cast<double>(std::max<std::size_t>(element.cost, 4)) * height);
      return walked * pixels / _density;
    };
    const bool isUpright = here.b == 0 && here.c == 0;
    const double fill = isUpright ? paint.fill.upright : paint.fill.slanted;
    const double stroke = isUpright ? paint.stroke.upright : paint.stroke.slanted;
    double painted = 0;
    if (isAmong(shapes, element.name)) {
      if (fill > 0) painted += fill * covered(0) + alongEdges(fillEdgePixels, 0);
      if (stroke > 0) {
        const double reach = strokeReach * paint.strokeWidth;
        painted += stroke * covered(reach) + alongEdges(strokeEdgePixels, reach);
      }
    }
    // A letter may be several times as wide as its font's size, and of thousands of points: it is held to cover a band
    // as high as that, with a stroke's reach, across the drawing, with edges as long as `letterEdges` times that
    // height, which the rasteriser walks down its rows. It is drawn whether it is within the drawing or not.
    if (element.characters > 0) {
      const double characters = static_cast<double>(element.characters);
      const double letter = (paint.fontSize + (stroke > 0 ? strokeReach * paint.strokeWidth : 0)) * stretch;
      const double edgePixels = (fill > 0 ? fillEdgePixels : 0) + (stroke > 0 ? strokeEdgePixels : 0);
      painted += characters * (std::fmin(letter * std::hypot(_size.x, _size.y), area()) * (fill + stroke) +
                               letterEdges * letter * edgePixels / _density);
    }
    if (pictures > _deepestPictures) {
      painted += nestedLayerWeight * (pictures - _deepestPictures) * area();
      _deepestPictures = pictures;
    }
    if (pictures > drawn.pictures) painted += layerWeight * area();
    _painted += painted;
    if (!_passedAt && _painted > mostOverdraw * area()) _passedAt = element.line;
  }

  /// What `value` of a fill or a stroke weighs.
  Weight weightOf(std::string_view value) const {
    if (value == "none") return {};
    const std::optional<std::string_view> target = urlTarget(value);
    const auto found = target ? _ids.find(*target) : _ids.end();
    if (found == _ids.end()) return {1, 1};
    const Element& server = _elements[static_cast<std::size_t>(found->second)];
    if (server.name == "radialGradient") return {radialGradientWeight, radialGradientWeight};
    if (server.name == "linearGradient") {
      return {server.isUpright ? uprightLinearGradientWeight : linearGradientWeight, linearGradientWeight};
    }
    return {1, 1};
  }

  /// What the style sheet may set on each element, by the names in its selectors: an element's own name, its id or its
  /// classes, or any for `*`. A selector selects no more than any of its parts.
  void matchSheet() {
    _sheetFor.assign(_elements.size(), {});
    std::map<std::string_view, Sheet> byName;
    for (const Declaration& declaration : _sheet) {
      Sheet set;
      const std::string_view value = declaration.value;
      if (value != "inherit") {
        if (declaration.name == "fill") set.fill = weightOf(value);
        if (declaration.name == "stroke") set.stroke = weightOf(value);
        if (declaration.name == "stroke-width") set.strokeWidth = userUnits(value).value_or(_side);
        if (declaration.name == "font-size") set.fontSize = userUnits(value).value_or(_side);
        if (declaration.name == "opacity") set.isSeenThrough = isSeenThrough(value);
      }
      for (const std::string& name : declaration.selected) byName[name].take(set);
    }
    if (byName.empty()) return;
    const auto any = byName.find("*");
    for (std::size_t each = 0; each < _elements.size(); ++each) {
      if (any != byName.end()) _sheetFor[each].take(any->second);
      for (const std::string& name : _elements[each].names) {
        if (const auto found = byName.find(name); found != byName.end()) _sheetFor[each].take(found->second);
      }
    }
  }

  /// How `element` is painted within `inherited`. What the style sheet may set counts where it weighs more.
  Paint paintOf(const Element& element, const Sheet& sheet, Paint paint) const {
    for (const auto& [name, value] : element.paint) {
      if (value == "inherit") continue;
      if (name == "fill") paint.fill = weightOf(value);
      if (name == "stroke") paint.stroke = weightOf(value);
      if (name == "stroke-width") paint.strokeWidth = userUnits(value).value_or(_side);
      if (name == "font-size") paint.fontSize = userUnits(value).value_or(_side);
    }
    paint.fill = heavier(paint.fill, sheet.fill);
    paint.stroke = heavier(paint.stroke, sheet.stroke);
    paint.strokeWidth = std::fmax(paint.strokeWidth, sheet.strokeWidth);
    paint.fontSize = std::fmax(paint.fontSize, sheet.fontSize);
    return paint;
  }

  /// Whether librsvg paints `element` into a picture of its own, as large as the drawing: for an opacity.
  static bool hasPictureOfItsOwn(const Element& element, const Sheet& sheet) {
    const auto own = element.paint.find("opacity");
    return sheet.isSeenThrough || (own != element.paint.end() && isSeenThrough(own->second));
  }

  Vector2 _size;
  double _side;
  GMarkupParseContext* _context = nullptr;
  std::vector<Element> _elements;
  std::map<std::string, int, std::less<>> _ids;
  std::vector<int> _open;
  std::size_t _textCharacters = 0;
  /// Pixels per point at the largest raster that the game draws.
  double _density;
  std::vector<Declaration> _sheet;
  std::vector<Sheet> _sheetFor;
  /// What drawing it paints, in the drawing's points squared, and the line of the element that took it past the bound.
  double _painted = 0;
  int _passedAt = 0;
  /// The most pictures of their own that are held at once so far: each level deeper takes memory that none took before.
  int _deepestPictures = 0;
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
