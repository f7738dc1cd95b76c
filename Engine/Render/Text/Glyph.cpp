/*
 * Measures a glyph's ink, paints it with Cairo on a canvas just large enough and stores the result
 * in the shared atlas. An uncoloured glyph is first turned into a distance field at half the
 * painted resolution, while a coloured one keeps its picture. Both come back with their corners in
 * ems, so one image serves every text size.
 */
#include "Engine/Render/Text/Glyph.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/Render/Sprites/Atlas.h"
#include "Engine/Render/Sprites/CairoCanvas.h"
#include "Engine/Render/Text/DistanceField.h"

namespace brisk {
namespace {

constexpr int texelsPerEm = 56;
/// A shape is painted at twice the field's resolution, which keeps diagonals and curves free of ripples.
constexpr int oversampling = 2;
constexpr int pixelsPerEm = texelsPerEm * oversampling;

void selectFace(cairo_t* context, cairo_font_face_t* face) {
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would fit the outline to the pixels of this one size, but the image is scaled to all
  // the others.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(context, face);
  cairo_set_font_size(context, pixelsPerEm);
}

cairo_text_extents_t inkOf(cairo_font_face_t* face, unsigned index) {
  CairoCanvas scratch(1, 1);
  selectFace(scratch.context(), face);
  cairo_glyph_t glyph{index, 0, 0};
  cairo_text_extents_t ink{};
  cairo_glyph_extents(scratch.context(), &glyph, 1, &ink);
  return ink;
}

Bitmap fieldOf(const Bitmap& shape) {
  std::vector<std::uint8_t> coverage(shape.pixels.size() / 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) coverage[i] = shape.pixels[4 * i + 3];
  std::vector<float> distances = signedDistances(coverage, shape.width);

  Bitmap field{shape.width / oversampling, shape.height / oversampling};
  field.pixels.reserve(std::size_t{4} * field.width * field.height);
  for (int y = 0; y < shape.height; y += oversampling) {
    for (int x = 0; x < shape.width; x += oversampling) {
      // Averages two rows of two samples, which stay in bounds because `rasterise` makes both
      // sides even.
      const float* lower = &distances[y * shape.width + x];
      const float* upper = lower + shape.width;
      float inside = (lower[0] + lower[1] + upper[0] + upper[1]) / 4;
      float level = std::clamp(Glyph::fieldLevelAt(-inside / pixelsPerEm), 0.0f, 1.0f);
      field.pixels.insert(field.pixels.end(), 4, static_cast<std::uint8_t>(std::lround(level * 255)));
    }
  }
  return field;
}

}  // namespace

float Glyph::fieldLevelAt(float ems) { return 0.5f - ems * texelsPerEm / DrawList::fieldRange; }

Glyph::Image Glyph::rasterise() const {
  cairo_text_extents_t ink = inkOf(_face, _index);
  if (ink.width <= 0 || ink.height <= 0) return {};

  // The field falls from 0.5 at the edge to 0 at about this distance, so a narrower margin would
  // cut it off.
  int margin = _colored ? 2 : DrawList::fieldRange / 2 * oversampling;
  // Rounds up to an even number above the ink: 37.4 gives 38 and 38 gives 40, before the margins.
  auto sideFor = [margin](double length) {
    return (static_cast<int>(length) / oversampling + 1) * oversampling + 2 * margin;
  };
  int width = sideFor(ink.width);
  int height = sideFor(ink.height);
  cairo_glyph_t glyph{_index, margin - ink.x_bearing, margin - ink.y_bearing};

  CairoCanvas canvas(width, height);
  selectFace(canvas.context(), _face);
  if (_colored) {
    cairo_show_glyphs(canvas.context(), &glyph, 1);
  } else {
    cairo_glyph_path(canvas.context(), &glyph, 1);
    cairo_fill(canvas.context());
  }

  // Cairo's y runs down from the top, so the bottom edge lies at `glyph.y - height` above the
  // baseline.
  Vector2 min(static_cast<float>(-glyph.x), static_cast<float>(glyph.y - height));
  Vector2 max = min + Vector2(static_cast<float>(width), static_cast<float>(height));
  Bitmap picture = _colored ? canvas.bitmap() : fieldOf(canvas.bitmap());
  return {Atlas::shared().add(picture), min / float{pixelsPerEm}, max / float{pixelsPerEm}};
}

}  // namespace brisk
