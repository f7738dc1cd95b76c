/*
 * Draws a sprite as a world graphic, placing its rectangle so that the pivot falls on the object's
 * origin.
 */
#include "Engine/Render/Sprites/WorldSprite.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

Vector2 WorldSprite::size() const { return _size.value_or(_sprite ? _sprite->worldSize() : Vector2::zero()); }

Rect WorldSprite::localBounds() const {
  Vector2 extent = size();
  // A sprite of 2 by 1 with its pivot at (0.5, 0) starts at (-1, 0).
  return {_sprite ? -scale(extent, _sprite->metrics().pivot) : Vector2::zero(), extent};
}

void WorldSprite::drawFlat(DrawList& list, float pixelsPerUnit) {
  if (!_sprite) return;
  Rect bounds = localBounds();
  list.setBlend(_additive ? DrawBlend::Additive : DrawBlend::Alpha);
  _sprite->prepareForAnyDistance();
  // The last argument turns points into units: at 100 points per unit, a border of 20 points takes
  // 0.2.
  _sprite->drawSliced(list, bounds.min(), bounds.max(), shownColor(), pixelsPerUnit,
                      1 / _sprite->metrics().pixelsPerUnit);
}

REGISTER_KIND(Component, WorldSprite);

}  // namespace brisk
