#pragma once

#include <string>

#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Text/TextStyle.h"

namespace brisk {

/// A character of a font as a sprite: an outlined icon, or one letter of a sprite font.
class GlyphSprite : public Sprite {
 public:
  enum class Fit {
    /// The shape is centred and as large as the sprite allows.
    Shape,
    /// The font's line fills the sprite's height, so that neighbouring letters share a baseline and a size.
    Line,
  };

  Metrics metrics() const override { return {.size = _size}; }

  void check(ContentCheck& check) const;

 private:
  Bitmap rasterise(int width, int height) const override;

  std::string _glyph;
  std::string _font = "FontAwesome";
  Fit _fit = Fit::Shape;
  /// This, the outline and the shadow are in points.
  Vector2 _size{32, 32};
  Color _color = Color::white();
  float _outline = 2;
  float _shadow = 0;
  Color _outlineColor = TextStyle{}.outlineColor;
  AUTHORED_FIELDS(nonEmpty(_glyph), _font, _fit, _size, _color, _outline, _shadow, _outlineColor);
};

}  // namespace brisk
