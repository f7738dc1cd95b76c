/*
 * Divides the safe area's corners by the screen's size to get anchor fractions: 1900 of 2000
 * pixels becomes 0.95.
 */
#include "Engine/UI/SafeArea.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"

namespace brisk {

REGISTER_KIND(Component, SafeArea);

void SafeArea::onAttached() { fit(); }

void SafeArea::fit() {
  const Rect safe = Screen::safeArea();
  const Vector2 perPixel{1 / Screen::size().x, 1 / Screen::size().y};
  uiRect().setAnchor({scale(safe.min(), perPixel), scale(safe.max(), perPixel)});
}

}  // namespace brisk
