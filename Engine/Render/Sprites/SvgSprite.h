#pragma once

#include <optional>
#include <string>

#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Sprites/SvgDocument.h"

namespace brisk {

/// What an `.svg` file of the content becomes.
class SvgSprite : public Sprite {
 public:
  explicit SvgSprite(const std::string& path);

  Metrics metrics() const override { return _document.metrics(); }
  /// With `currentColor` replaced. A broken document is logged, and comes out blank.
  Bitmap rasteriseIn(std::optional<Color> color, int width, int height) const;

  void check(ContentCheck& check) const;

 private:
  Bitmap rasterise(int width, int height) const override { return rasteriseIn(std::nullopt, width, height); }

  SvgDocument _document;
};

}  // namespace brisk
