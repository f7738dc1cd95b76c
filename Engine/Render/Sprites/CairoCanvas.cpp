/*
 * Owns a cairo context over an image in memory, and converts what was drawn there into a `Bitmap`.
 */
#include "Engine/Render/Sprites/CairoCanvas.h"

#include <cairo.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace brisk {

CairoCanvas::CairoCanvas(int width, int height) : _width(width), _height(height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  _context = {cairo_create(surface), cairo_destroy};
  // The context keeps its own reference to the surface. A failure to create the surface also shows
  // in the context's status.
  cairo_surface_destroy(surface);
  if (cairo_status_t status = cairo_status(context())) throw std::runtime_error(cairo_status_to_string(status));
}

Bitmap CairoCanvas::bitmap() const {
  cairo_surface_t* surface = cairo_get_target(context());
  // Cairo may hold back drawing until flushed, so this must precede reading the data.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);

  Bitmap bitmap{_width, _height, std::vector<std::uint8_t>(std::size_t{4} * _width * _height)};
  std::uint8_t* out = bitmap.pixels.data();
  // Cairo stores the top row first, a `Bitmap` the bottom one.
  for (int y = _height - 1; y >= 0; --y) {
    for (std::ptrdiff_t x = 0; x < _width; ++x) {
      std::uint32_t argb = 0;
      std::memcpy(&argb, data + y * stride + 4 * x, sizeof argb);
      // Shifting the whole number gives red, green, blue, alpha whatever the machine's byte order.
      for (unsigned shift : {16U, 8U, 0U, 24U}) *out++ = static_cast<std::uint8_t>(argb >> shift);
    }
  }
  return bitmap;
}

}  // namespace brisk
