/*
 * Turns SVG text into pixels in two stages. Construction reads only the root element, for the
 * sprite's metrics, and then has `DrawingRules` go over the text; rasterising parses the kept text
 * anew with librsvg and renders it into a canvas of its own. Faults in either stage leave as
 * exceptions, so a constructed document has a width and height above 0, by which rasterising
 * divides. Rasterising changes no member.
 */
#include "Engine/Render/Sprites/SvgDocument.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Render/Sprites/CairoCanvas.h"
#include "Engine/Render/Sprites/DrawingRules.h"
#include "Engine/Render/Sprites/GObjectPtr.h"

namespace brisk {
namespace {

void throwIfSet(GError* error) {
  if (!error) return;
  // The text belongs to the error, so it is copied before the error is freed; `g_strchomp` trims
  // the trailing white space in place.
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
    // The result is ignored because `read` ends even a good parse with an error. Whether the root
    // was read shows in `_name`, which stays empty when the parser fails before it reaches a whole
    // start tag.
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
    // White space before a number is skipped by `g_ascii_strtod`, and one comma after it here, so
    // "0 0,24 16" gives four numbers. For "24px" the second round reads nothing and leaves `rest`
    // at "px".
    for (char* end = nullptr;; rest = *end == ',' ? end + 1 : end) {
      auto number = static_cast<float>(g_ascii_strtod(rest, &end));
      // An infinite number also stays in `rest`, so it is refused below as if it were an unknown
      // unit.
      if (end == rest || !std::isfinite(number)) break;
      numbers.push_back(number);
    }
    std::string_view unit = rest;
    // A present but empty attribute gives no numbers, which no caller lists in `counts`, so it
    // throws. An empty result therefore means that the attribute is absent.
    if ((!unit.empty() && unit != "px") || std::find(counts.begin(), counts.end(), numbers.size()) == counts.end()) {
      throw std::runtime_error("cannot read " + name + "=\"" + found->second + "\"");
    }
    return numbers;
  }

 private:
  // Static, since GLib calls it through a plain function pointer; `self` is the object that the
  // constructor passed as user data.
  static void read(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* self,
                   GError** stop) {
    auto& root = *static_cast<RootElement*>(self);
    root._name = name;
    for (; *keys; ++keys, ++values) root._attributes[*keys] = *values;
    // Raising an error is how a GMarkup callback stops the parser, so later elements never
    // overwrite the root's name and attributes.
    g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "only the root is wanted");
  }

  std::string _name;
  std::map<std::string, std::string> _attributes;
};

Vector2 sizeOf(const RootElement& root) {
  std::vector<float> width = root.numbers("width", {1});
  std::vector<float> height = root.numbers("height", {1});
  // Width and height count only as a pair. With just one of them the size comes from the view box:
  // "0 0 24 16" gives 24 by 16.
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  std::vector<float> viewBox = root.numbers("viewBox", {4});
  return viewBox.empty() ? Vector2{} : Vector2{viewBox[2], viewBox[3]};
}

Sprite::Metrics metricsOf(const RootElement& root) {
  Sprite::Metrics metrics{.size = sizeOf(root)};
  if (metrics.size.x <= 0 || metrics.size.y <= 0) throw std::runtime_error("the SVG needs a viewBox or a size");

  if (auto sides = root.numbers("data-border", {1, 2, 4}); !sides.empty()) {
    // The index wraps round, so one number serves all four sides, and "4 8" gives left 4, bottom
    // 8, right 4 and top 8. Four numbers are taken in the order left, bottom, right, top.
    auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    metrics.border = {side(0), side(1), side(2), side(3)};
    // Opposite strips may meet, leaving no middle, but may not overlap.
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

const guint8* bytesOf(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

}  // namespace

// `_source` is declared before `_metrics` and so is initialised first; the metrics must be read
// from the member, as the parameter has been moved from by then.
SvgDocument::SvgDocument(std::string source) : _source(std::move(source)), _metrics(metricsOf(RootElement(_source))) {
  DrawingRules::enforce(_source, _metrics.size);
}

Bitmap SvgDocument::rasterise(int width, int height, std::optional<Color> currentColor) const {
  GError* error = nullptr;
  GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(bytesOf(_source), _source.size(), &error));
  // Checked before the handle is used. It also keeps `error` null for the next call, as GLib
  // requires.
  throwIfSet(error);
  if (currentColor) {
    // With `!important` the sheet wins over a colour that the root sets for itself.
    std::string sheet = "svg { color: " + currentColor->toHex() + " !important }";
    rsvg_handle_set_stylesheet(handle.get(), bytesOf(sheet), sheet.size(), &error);
    throwIfSet(error);
  }

  CairoCanvas canvas(width, height);
  // The viewport has the drawing's own proportions and the canvas does the scaling, so the picture
  // fills the bitmap even when it has another shape. A drawing of 24 by 16 at 96 by 32 pixels is
  // scaled by 4 across and 2 upwards.
  RsvgRectangle viewport{0, 0, _metrics.size.x, _metrics.size.y};
  cairo_scale(canvas.context(), width / viewport.width, height / viewport.height);
  rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error);
  throwIfSet(error);
  return canvas.bitmap();
}

}  // namespace brisk
