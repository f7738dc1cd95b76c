#pragma once

#include <optional>
#include <string>

#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

/// The text of an SVG file, which is read whole once, for the rules of what a drawing may hold, until it is rasterised.
class SvgDocument {
 public:
  /// Throws `std::runtime_error` when the root element gives no size or has a faulty attribute of ours, and
  /// `DrawingRefusal` when the document breaks a rule of `DrawingRules`.
  explicit SvgDocument(std::string source);

  const Sprite::Metrics& metrics() const { return _metrics; }

  /// `currentColor` is the colour of the parts that are painted with that word. Throws `std::runtime_error` when the
  /// document is broken.
  Bitmap rasterise(int width, int height, std::optional<Color> currentColor) const;

 private:
  std::string _source;
  Sprite::Metrics _metrics;
};

}  // namespace brisk
