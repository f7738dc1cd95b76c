#pragma once

#include <optional>

#include "Engine/Render/Sprites/DrawList.h"

struct _cairo_font_face;

namespace brisk {

/// One shape of a font. It enters the atlas when it is first drawn: as a distance field, which gives a sharp edge and
/// any outline at every size, or as a picture when it has colours of its own.
class Glyph {
 public:
  struct Image {
    /// Without a texture when the glyph has no ink.
    TextureRegion region;
    /// In ems from the pen's position on the baseline, y up.
    Vector2 min{0, 0};
    Vector2 max{0, 0};
  };

  /// In ems.
  static constexpr float widestOutline = 0.2f;

  /// `face` must outlive the glyph.
  Glyph(_cairo_font_face* face, unsigned index, bool colored) : _face(face), _index(index), _colored(colored) {}

  /// The level of the distance field at `ems` outside the shape.
  static float fieldLevelAt(float ems);

  bool colored() const { return _colored; }
  const Image& image() const {
    if (!_image) _image = rasterise();
    return *_image;
  }

 private:
  Image rasterise() const;

  _cairo_font_face* _face;
  unsigned _index;
  bool _colored;
  mutable std::optional<Image> _image;
};

}  // namespace brisk
