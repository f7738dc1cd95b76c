#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/SvgSprite.h"

namespace brisk {

/// An SVG whose `currentColor` parts take a colour. Unlike a tint, this leaves its outline and highlights alone, so
/// one drawing of a button serves the whole palette.
class ColoredSprite : public Sprite {
 public:
  Metrics metrics() const override { return _svg->metrics(); }

 private:
  Bitmap rasterise(int width, int height) const override { return _svg->rasteriseIn(_color, width, height); }
  std::function<Bitmap()> rasteriser(int width, int height) const override {
    return _svg->rasteriserIn(_color, width, height);
  }

  Handle<SvgSprite> _svg;
  Color _color = Color::white();
  AUTHORED_FIELDS(_svg, _color);
};

REGISTER_KIND(Asset, ColoredSprite);

}  // namespace brisk
