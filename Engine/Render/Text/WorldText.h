#pragma once

#include <string>

#include "Engine/Render/Sprites/WorldGraphic.h"
#include "Engine/Render/Text/TextBlock.h"

namespace brisk {

/// A text in the 3D scene, in a box that is centred on its object. Sizes are in the object's units.
class WorldText : public WorldGraphic {
 public:
  const std::string& text() const { return _text; }
  void setText(std::string text) { _text = std::move(text); }
  const TextStyle& style() const { return _style; }
  void setStyle(const TextStyle& style) { _style = style; }
  /// The box that the text wraps and shrinks to, where a side is above 0.
  Vector2 box() const { return _box; }
  /// The text as it is laid out, in the middle of its box.
  Rect shownBounds() const override;

 private:
  Rect localBounds() const override;
  void drawFlat(DrawList& list, float pixelsPerUnit) override;
  const TextBlock& block() const;

  std::string _text;
  TextStyle _style{.size = 0.6f, .outline = 0.13f, .shadow = 0.07f};
  /// The text wraps and shrinks to a side that is above 0.
  Vector2 _box;
  AUTHORED_FIELDS_AFTER(WorldGraphic, _text, _style, _box);

  mutable TextBlock _block;
};

}  // namespace brisk
