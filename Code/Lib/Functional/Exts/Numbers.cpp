/*
 * Maps numbers between ranges and rounds them down to coarse steps.
 */
#include "Code/Lib/Functional/Exts/Numbers.h"

#include <algorithm>
#include <cmath>

namespace brisk::Exts {

namespace {

constexpr double narrowestSourceRange = 0.001;

float roundingStep(float number) {
  // Negative numbers land here too, so -37.5 becomes -38.
  if (number < 20) return 1;
  if (number < 100) return 5;
  if (number < 1000) return 10;
  if (number < 10000) return 100;
  return number < 100000 ? 1000 : 10000;
}

}  // namespace

float remap(float value, float from1, float to1, float from2, float to2, bool clamp) {
  // Guards the division below; the width is absolute, so a descending source range still works.
  if (std::abs(to1 - from1) < narrowestSourceRange) return to2;
  const float carried = (value - from1) * (to2 - from2) / (to1 - from1) + from2;
  // The target may descend, so its bounds are sorted: 3 from 0..4 onto 10..0 gives 2.5.
  return clamp ? math::clamp(carried, std::min(from2, to2), std::max(from2, to2)) : carried;
}

Vector2 remap(float value, float from1, float to1, Vector2 from2, Vector2 to2, bool clamp) {
  return {remap(value, from1, to1, from2.x, to2.x, clamp), remap(value, from1, to1, from2.y, to2.y, clamp)};
}

int roundDigits(float number) {
  const float step = roundingStep(number);
  return math::toInt(static_cast<double>(std::floor(number / step)) * step);
}

}  // namespace brisk::Exts
