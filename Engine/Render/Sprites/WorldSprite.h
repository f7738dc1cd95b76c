#pragma once

#include <optional>

#include "Engine/Render/Sprites/WorldGraphic.h"

namespace brisk {

class Sprite;

/// A sprite in the 3D scene, attached by its pivot.
class WorldSprite : public WorldGraphic {
 public:
  Handle<Sprite> sprite() const { return _sprite; }
  void setSprite(Handle<Sprite> sprite) { _sprite = sprite; }
  /// In the object's units; the sprite's own size until another is set. A sprite's border keeps its size.
  Vector2 size() const;
  void setSize(Vector2 size) { _size = size; }

 private:
  Rect localBounds() const override;
  void drawFlat(DrawList& list, float pixelsPerUnit) override;

  Handle<Sprite> _sprite;
  std::optional<Vector2> _size;
  /// Adds light instead of covering, for glows.
  bool _additive = false;
  AUTHORED_FIELDS_AFTER(WorldGraphic, mayBeUnset(_sprite), _size, _additive);
};

}  // namespace brisk
