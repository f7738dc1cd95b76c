#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Sprites/SvgDocument.h"

namespace brisk {

/// What an `.svg` file of the content becomes.
class SvgSprite : public Sprite {
 public:
  explicit SvgSprite(const std::string& path);

  Metrics metrics() const override { return _document->metrics(); }
  /// With `currentColor` replaced. A broken document is logged, and comes out blank.
  Bitmap rasteriseIn(std::optional<Color> color, int width, int height) const;
  /// The same as a job for any thread.
  std::function<Bitmap()> rasteriserIn(std::optional<Color> color, int width, int height) const;

  /// Rasterises `largestPixels()`, for the content check. Throws `std::runtime_error` when librsvg cannot draw it.
  void rasteriseLargest() const;

 private:
  Bitmap rasterise(int width, int height) const override { return rasteriseIn(std::nullopt, width, height); }
  std::function<Bitmap()> rasteriser(int width, int height) const override {
    return rasteriserIn(std::nullopt, width, height);
  }

  /// Shared with the jobs of worker threads, which may outlive the sprite.
  std::shared_ptr<const SvgDocument> _document;
};

}  // namespace brisk
