#pragma once

#include "Engine/Render/Sprites/WorldGraphic.h"

namespace brisk {

/// A rounded, outlined bar in the 3D scene, centred on its object and filled from the left in the graphic's colour.
class WorldBar : public WorldGraphic {
 public:
  /// From 0 to 1; what lies outside is drawn as the nearer end.
  float fillAmount() const { return _fillAmount; }
  void setFillAmount(float amount) { _fillAmount = amount; }
  /// Into how many parts ticks divide the bar. With a fraction, the last part is shorter.
  float segmentCount() const { return _segmentCount; }
  void setSegmentCount(float count) { _segmentCount = count; }

 private:
  Rect localBounds() const override { return Rect::fromCenter({0, 0}, _size); }
  void drawFlat(DrawList& list, float pixelsPerUnit) override;

  Vector2 _size{1, 0.2f};
  float _fillAmount = 1;
  float _segmentCount = 1;
  Color _emptyColor = Color::fromBytes(0x4A, 0x46, 0x80);
  Color _outlineColor = Color::fromBytes(0x23, 0x20, 0x4A);
  AUTHORED_FIELDS_AFTER(WorldGraphic, _size, _fillAmount, _segmentCount, _emptyColor, _outlineColor);
};

}  // namespace brisk
