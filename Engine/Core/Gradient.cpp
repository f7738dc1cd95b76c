/*
 * Sorts colour stops once, at construction, because `evaluate` finds the pair around a time by
 * binary search and needs them in order.
 */
#include "Engine/Core/Gradient.h"

#include <utility>

#include "Engine/Core/KeySegment.h"

namespace brisk {

Gradient::Gradient(std::vector<GradientStop> stops) : _stops(std::move(stops)) { sortByTime(_stops); }

Color Gradient::evaluate(float time) const {
  if (_stops.empty()) return Color::white();
  const auto [from, to, fraction] = segmentAt(_stops, time);
  return lerp(from.color, to.color, fraction);
}

}  // namespace brisk
