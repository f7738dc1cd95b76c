/*
 * Reads single pixels of a frame and writes it as a PNG through cairo, without its alpha.
 */
#include "Engine/Render/Screenshot.h"

#include <cairo.h>
#include <fmt/core.h>

#include <stdexcept>

namespace brisk {

Color Screenshot::colorAt(int x, int y) const {
  // Widened before multiplying, so large frames do not overflow int. `x` must lie within the row,
  // as `at` only checks the whole buffer.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return Color::fromBytes(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3));
}

void Screenshot::savePng(const std::string& path) const {
  std::vector<std::uint32_t> packed;
  packed.reserve(pixels.size() / 4);
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    packed.push_back(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
  }
  // The surface borrows `packed`, which must outlive it. Each pixel is one 32-bit number,
  // 0x00RRGGBB.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(packed.data()),
                                                                 CAIRO_FORMAT_RGB24, width, height, width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("{}: {}", path, cairo_status_to_string(status)));
  }
}

}  // namespace brisk
