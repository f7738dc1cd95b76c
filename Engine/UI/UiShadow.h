#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Paints the graphic on the same object once more underneath, shifted and in another colour.
class UiShadow final : public UiComponent {
 public:
  Color effectColor() const { return _effectColor; }
  void setEffectColor(Color color) { _effectColor = color; }
  Vector2 offset() const { return _offset; }

 private:
  Color _effectColor{0, 0, 0, 0.3f};
  Vector2 _offset{0, -3};
  AUTHORED_FIELDS(_effectColor, _offset);
};

}  // namespace brisk
