#pragma once

#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Fades its object and everything under it, and decides how they meet the pointer.
class UiGroup final : public UiComponent {
 public:
  /// 0 to 1. At 0 the pointer passes through as well.
  float alpha() const { return _alpha; }
  /// A screen that begins to show from nothing tells the pointer that the screen changed.
  void setAlpha(float alpha);
  /// When false the graphics still stop the pointer, but nothing hears of it.
  bool interactable() const { return _interactable; }
  void setInteractable(bool interactable) { _interactable = interactable; }
  /// When false the pointer passes through.
  bool blocksPointer() const { return _blocksPointer; }
  void setBlocksPointer(bool blocks) { _blocksPointer = blocks; }
  /// A whole screen or popup. Until it has faded in, its graphics stop the pointer but take no tap.
  bool isScreen() const { return _screen; }
  /// Whether what lies under it hears of the pointer: it is interactable, and fully shown if it is a screen.
  bool takesTaps() const;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksPointer = true;
  bool _screen = false;
  AUTHORED_FIELDS(_alpha, _interactable, _blocksPointer, _screen);
};

}  // namespace brisk
