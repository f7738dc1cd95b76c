/*
 * Draws one character into a sprite's bitmap: the shape is measured in ems, scaled to the room
 * that outline, margin and shadow leave, and painted in layers from the shadow up to the fill. The
 * content check demands that this room is positive, and `rasterise` relies on it for the scale.
 */
#include "Engine/Render/Text/GlyphSprite.h"

#include <cairo.h>

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/CairoCanvas.h"
#include "Engine/Render/Text/Typeface.h"

namespace brisk {
namespace {

/// In points; leaves room for the smoothing of the edge.
constexpr float margin = 0.5f;

void setSource(cairo_t* context, Color color) { cairo_set_source_rgba(context, color.r, color.g, color.b, color.a); }

Rect pathBounds(cairo_t* context) {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  cairo_path_extents(context, &left, &top, &right, &bottom);
  return Rect::fromMinMax({static_cast<float>(left), static_cast<float>(top)},
                          {static_cast<float>(right), static_cast<float>(bottom)});
}

}  // namespace

void GlyphSprite::check(ContentCheck& check) const {
  check.require(_outline >= 0 && _shadow >= 0 && std::min(_size.x, _size.y - _shadow) > 2 * (_outline + margin),
                "the size leaves no room inside the outline and the shadow");
  if (check.isThorough())
    check.require(Typeface::of(_font).missingCharacters(_glyph).empty(), "no font has this glyph");
}

Bitmap GlyphSprite::rasterise(int width, int height) const {
  // Cairo keeps paths in fixed point, so the shape is measured large.
  constexpr double measuringEm = 256;
  CairoCanvas canvas(width, height);
  cairo_t* context = canvas.context();
  Typeface& typeface = Typeface::of(_font);
  cairo_scale(context, measuringEm, measuringEm);
  Vector2 line = typeface.trace(context, _glyph);
  // Extents come back in user units, here ems, whatever the measuring scale.
  Rect shape = _fit == Fit::Shape ? pathBounds(context) : Rect{{0, 0}, line};
  cairo_new_path(context);
  cairo_identity_matrix(context);
  if (shape.width <= 0 || shape.height <= 0) return canvas.bitmap();

  // With the default 32 by 32 points this leaves 27 each way, so a shape 0.9 ems wide and 0.5 high
  // gets an em of 30.
  Vector2 room = _size - Vector2{0, _shadow} - Vector2::one() * (2 * (_outline + margin));
  float em = std::min(room.x / shape.width, room.y / shape.height);
  cairo_scale(context, width / double{_size.x}, height / double{_size.y});
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  // Half the stroke falls inside the shape, where the fill painted last covers it.
  cairo_set_line_width(context, 2.0 * _outline);

  auto paint = [&](float drop, Color color, bool outlined) {
    cairo_save(context);
    cairo_translate(context, _size.x / 2.0, (_size.y - _shadow) / 2.0 + drop);
    cairo_scale(context, em, em);
    cairo_translate(context, -shape.center().x, -shape.center().y);
    typeface.trace(context, _glyph);
    // The path outlives the restore, so the pen strokes it in points rather than ems.
    cairo_restore(context);
    setSource(context, color);
    if (outlined) cairo_stroke_preserve(context);
    // This uses the path up, so each layer traces it anew.
    cairo_fill(context);
  };
  if (_shadow > 0) paint(_shadow, _outlineColor, true);
  if (_outline > 0) paint(0, _outlineColor, true);
  paint(0, _color, false);
  return canvas.bitmap();
}

REGISTER_KIND(Asset, GlyphSprite);

}  // namespace brisk
