#include "Engine/Render/Sprites/SvgDocument.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Render/Sprites/CairoCanvas.h"
#include "Engine/Render/Sprites/GObjectPtr.h"

namespace brisk {
namespace {

void throwIfSet(GError* error) {
  if (!error) return;
  std::string message = g_strchomp(error->message);
  g_error_free(error);
  throw std::runtime_error("broken SVG: " + message);
}

/// The attributes of a document's first element.
class RootElement {
 public:
  explicit RootElement(const std::string& source) {
    GMarkupParser parser{.start_element = &RootElement::read};
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, this, nullptr);
    g_markup_parse_context_parse(context, source.data(), static_cast<gssize>(source.size()), nullptr);
    g_markup_parse_context_free(context);
    if (_name != "svg") throw std::runtime_error("broken SVG: it does not start with a well-formed <svg> element");
  }

  /// Empty when the attribute is absent; else it must hold one of `counts` numbers.
  std::vector<float> numbers(const std::string& name, std::initializer_list<std::size_t> counts) const {
    auto found = _attributes.find(name);
    if (found == _attributes.end()) return {};

    std::vector<float> numbers;
    const char* rest = found->second.c_str();
    for (char* end = nullptr;; rest = *end == ',' ? end + 1 : end) {
      auto number = static_cast<float>(g_ascii_strtod(rest, &end));
      if (end == rest || !std::isfinite(number)) break;
      numbers.push_back(number);
    }
    std::string_view unit = rest;
    if ((!unit.empty() && unit != "px") || std::find(counts.begin(), counts.end(), numbers.size()) == counts.end()) {
      throw std::runtime_error("cannot read " + name + "=\"" + found->second + "\"");
    }
    return numbers;
  }

 private:
  static void read(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* self,
                   GError** stop) {
    auto& root = *static_cast<RootElement*>(self);
    root._name = name;
    for (; *keys; ++keys, ++values) root._attributes[*keys] = *values;
    g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "only the root is wanted");
  }

  std::string _name;
  std::map<std::string, std::string> _attributes;
};

Vector2 sizeOf(const RootElement& root) {
  std::vector<float> width = root.numbers("width", {1});
  std::vector<float> height = root.numbers("height", {1});
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  std::vector<float> viewBox = root.numbers("viewBox", {4});
  return viewBox.empty() ? Vector2{} : Vector2{viewBox[2], viewBox[3]};
}

Sprite::Metrics metricsOf(const RootElement& root) {
  Sprite::Metrics metrics{.size = sizeOf(root)};
  if (metrics.size.x <= 0 || metrics.size.y <= 0) throw std::runtime_error("the SVG needs a viewBox or a size");

  if (auto sides = root.numbers("data-border", {1, 2, 4}); !sides.empty()) {
    auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    metrics.border = {side(0), side(1), side(2), side(3)};
    if (*std::min_element(sides.begin(), sides.end()) < 0 || side(0) + side(2) > metrics.size.x ||
        side(1) + side(3) > metrics.size.y) {
      throw std::runtime_error("data-border does not fit into the sprite");
    }
  }
  if (auto pivot = root.numbers("data-pivot", {2}); !pivot.empty()) metrics.pivot = {pivot[0], pivot[1]};
  if (auto density = root.numbers("data-pixels-per-unit", {1}); !density.empty()) metrics.pixelsPerUnit = density[0];
  if (metrics.pixelsPerUnit <= 0) throw std::runtime_error("data-pixels-per-unit must be above 0");
  return metrics;
}

/// About what drawing a sprite costs: its elements and the points of their outlines, with each `<use>` counting what it
/// repeats. A sprite above it would stall the game for a noticeable time whenever it is drawn anew.
constexpr std::size_t mostElementsDrawn = 20'000;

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

/// Whether a style sheet or a `style` attribute applies a filter, such as `filter: blur(2px)`.
bool stylesAFilter(std::string_view style) {
  for (auto at = style.find("filter"); at != std::string_view::npos; at = style.find("filter", at + 1)) {
    auto value = style.substr(at + 6);
    value.remove_prefix(std::min(value.find_first_not_of(" \t\n"), value.size()));
    if (!value.starts_with(':')) continue;
    value.remove_prefix(1);
    value.remove_prefix(std::min(value.find_first_not_of(" \t\n"), value.size()));
    if (!value.starts_with("none")) return true;
  }
  return false;
}

/// Counts what drawing the document would go through, up to a little beyond `mostElementsDrawn`, and finds the first
/// filter that it applies.
class DrawingCost {
 public:
  explicit DrawingCost(const std::string& source) {
    GMarkupParser parser{
        .start_element = &DrawingCost::open, .end_element = &DrawingCost::close, .text = &DrawingCost::text};
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, this, nullptr);
    g_markup_parse_context_parse(context, source.data(), static_cast<gssize>(source.size()), nullptr);
    g_markup_parse_context_free(context);
  }

  std::size_t cost() {
    std::vector<int> visiting;
    return costOf(0, visiting);
  }

  /// The line of the first filter, if there is one.
  std::optional<int> filterLine() const { return _filterLine; }

 private:
  struct Element {
    std::vector<int> children;
    std::string uses;
    /// Its own, without children or what it uses.
    std::size_t cost = 1;
  };

  static void open(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* self,
                   GError** stop) {
    auto& cost = *static_cast<DrawingCost*>(self);
    cost._inStyleSheet = std::string_view(name) == "style";
    bool isFiltered = std::string_view(name) == "filter" || std::string_view(name).starts_with("fe");
    if (cost._counted > mostElementsDrawn) {
      g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "too costly");
      return;
    }
    const int index = static_cast<int>(cost._elements.size());
    Element& element = cost._elements.emplace_back();
    for (; *keys; ++keys, ++values) {
      const std::string_view key = *keys;
      if (key == "id") cost._ids.emplace(*values, index);
      if (std::string_view(name) == "use" && (key == "href" || key == "xlink:href") && **values == '#') {
        element.uses = *values + 1;
      }
      if (key == "d" || key == "points") element.cost += pointsIn(*values);
      isFiltered = isFiltered || (key == "filter" && std::string_view(*values) != "none") ||
                   (key == "style" && stylesAFilter(*values));
    }
    if (isFiltered) cost.noteFilter(context);
    cost._counted += element.cost;
    if (!cost._open.empty()) cost._elements[static_cast<std::size_t>(cost._open.back())].children.push_back(index);
    cost._open.push_back(index);
  }

  static void close(GMarkupParseContext*, const char*, void* self, GError**) {
    auto& cost = *static_cast<DrawingCost*>(self);
    cost._inStyleSheet = false;
    if (!cost._open.empty()) cost._open.pop_back();
  }

  static void text(GMarkupParseContext* context, const char* text, gsize length, void* self, GError**) {
    auto& cost = *static_cast<DrawingCost*>(self);
    if (cost._inStyleSheet && stylesAFilter(std::string_view(text, length))) cost.noteFilter(context);
  }

  void noteFilter(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    if (!_filterLine) _filterLine = line;
  }

  /// A reference back into its own element counts once, as librsvg refuses it.
  std::size_t costOf(int index, std::vector<int>& visiting) {
    if (static_cast<std::size_t>(index) >= _elements.size() ||
        std::find(visiting.begin(), visiting.end(), index) != visiting.end()) {
      return 1;
    }
    visiting.push_back(index);
    const Element& element = _elements[static_cast<std::size_t>(index)];
    std::size_t total = element.cost;
    for (const int child : element.children) {
      if (total > mostElementsDrawn) break;
      total += costOf(child, visiting);
    }
    if (const auto used = _ids.find(element.uses); !element.uses.empty() && used != _ids.end()) {
      if (total <= mostElementsDrawn) total += costOf(used->second, visiting);
    }
    visiting.pop_back();
    return total;
  }

  std::vector<Element> _elements;
  std::map<std::string, int, std::less<>> _ids;
  std::vector<int> _open;
  /// Every element's own cost once: the least that drawing the document goes through.
  std::size_t _counted = 0;
  bool _inStyleSheet = false;
  std::optional<int> _filterLine;
};

void refuseCostlyDrawing(const std::string& source) {
  DrawingCost cost(source);
  if (cost.cost() > mostElementsDrawn) {
    throw std::runtime_error("drawing the SVG would go through more than " + std::to_string(mostElementsDrawn) +
                             " elements and points, which would stall the game");
  }
  // A filter costs by the pixels that it covers, which only the use of the sprite decides: one blurred shape takes the
  // renderer 9 ms at 512 pixels square and 130 ms at the largest raster, beyond the frame budget of 8 ms either way.
  if (const auto line = cost.filterLine()) {
    throw std::runtime_error(
        fmt::format("line {} of the SVG holds a filter, such as a blur or a shadow, which would "
                    "stall the game whenever the sprite is drawn anew: draw it as shapes",
                    *line));
  }
}

const guint8* bytesOf(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

}  // namespace

SvgDocument::SvgDocument(std::string source) : _source(std::move(source)), _metrics(metricsOf(RootElement(_source))) {
  refuseCostlyDrawing(_source);
}

Bitmap SvgDocument::rasterise(int width, int height, std::optional<Color> currentColor) const {
  GError* error = nullptr;
  GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(bytesOf(_source), _source.size(), &error));
  throwIfSet(error);
  if (currentColor) {
    std::string sheet = "svg { color: " + currentColor->toHex() + " !important }";
    rsvg_handle_set_stylesheet(handle.get(), bytesOf(sheet), sheet.size(), &error);
    throwIfSet(error);
  }

  CairoCanvas canvas(width, height);
  RsvgRectangle viewport{0, 0, _metrics.size.x, _metrics.size.y};
  cairo_scale(canvas.context(), width / viewport.width, height / viewport.height);
  rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error);
  throwIfSet(error);
  return canvas.bitmap();
}

}  // namespace brisk
