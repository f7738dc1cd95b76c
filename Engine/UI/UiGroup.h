#pragma once

#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Fades its object and everything under it, and decides how they meet the pointer.
class UiGroup final : public UiComponent {
 public:
  /// 0 to 1. At 0 the pointer passes through as well.
  float alpha() const { return _alpha; }
  void setAlpha(float alpha) { _alpha = math::clamp01(alpha); }
  /// When false the graphics still stop the pointer, but nothing hears of it.
  bool interactable() const { return _interactable; }
  void setInteractable(bool interactable) { _interactable = interactable; }
  /// When false the pointer passes through.
  bool blocksPointer() const { return _blocksPointer; }
  void setBlocksPointer(bool blocks) { _blocksPointer = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksPointer = true;
  AUTHORED_FIELDS(_alpha, _interactable, _blocksPointer);
};

}  // namespace brisk
