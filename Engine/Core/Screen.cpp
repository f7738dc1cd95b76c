/*
 * Keeps the surface's size, insets and density in file-level variables that the setters overwrite
 * and the getters read, without a lock. The safe area is worked out anew on each call.
 */
#include "Engine/Core/Screen.h"

#include <algorithm>

namespace brisk {
namespace {

int screenWidth = Screen::defaultWidth;
int screenHeight = Screen::defaultHeight;
ScreenInsets screenInsets;
float screenDensity = 1;

}  // namespace

int Screen::width() { return screenWidth; }

int Screen::height() { return screenHeight; }

Vector2 Screen::size() { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }

Rect Screen::safeArea() {
  const auto [left, bottom, right, top] = screenInsets;
  const Vector2 whole = size();
  // Insets that would leave no width or height, such as 300 on either side of 540 pixels, are
  // ignored altogether.
  if (left + right >= whole.x || bottom + top >= whole.y) return {0, 0, whole.x, whole.y};
  return {left, bottom, whole.x - left - right, whole.y - bottom - top};
}

float Screen::density() { return screenDensity; }

void Screen::setSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

void Screen::setInsets(ScreenInsets insets) { screenInsets = insets; }

void Screen::setDensity(float density) { screenDensity = density; }

}  // namespace brisk
